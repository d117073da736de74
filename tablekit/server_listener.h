// ServerListener: how a server answers whoever asked, its table, a test or a simulation. Each
// kind of answer is a response record handed to OnResponse; a game names its records once:
//
//   using HiLoListener = ServerListener<HiLoDealResponse, HiLoGuessResponse>;
//   class HiLoTable : public BaseGameScene, public HiLoListener {
//     void OnResponse(HiLoDealResponse r) override { StartRoutine(AnimDeal(std::move(r))); }
//     ...
//
// The server has booked every chip of the answer before it sends it: the table only plays it.
#pragma once

namespace baize {

template <class Response>
class ResponseListener {
 public:
  virtual ~ResponseListener() = default;
  virtual void OnResponse(Response response) = 0;
};

template <class... Responses>
class ServerListener : public ResponseListener<Responses>... {
 public:
  using ResponseListener<Responses>::OnResponse...;
};

}  // namespace baize
