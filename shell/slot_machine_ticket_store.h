// The slot machine's tickets: free ones from the daily award and ones earned by watching an
// ad, kept for the whole app and stored under two keys at every change.
//
// Every change starts from the stored counts, so tickets granted before anything read them
// (the day's award at a table's start, say) add to what was kept instead of replacing it.
#pragma once

#include <string>

namespace baize {

class SlotMachineTicketStore {
 public:
  // Reads both stored counts afresh and returns their sum.
  static int GetTicketCount();
  static void IncreaseTicket(int count, bool isFree);
  // One ticket spent: a free one while any is held, else one earned by an ad, else none. The
  // counts are stored in every case.
  static void DecreaseTicket();
  static void SaveTicket();

  static std::string FreeTicketKey();
  static std::string AdsTicketKey();

 private:
  struct Counts {
    int free = 0;
    int ads = 0;
    bool loaded = false;
  };
  static Counts& State();
  static Counts& Loaded();
};

}  // namespace baize
