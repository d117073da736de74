// Returns per unit staked, measured round by round, with their standard errors: for the benches
// that play whole rounds through a server.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "shell/bankroll_ledger.h"
#include "shell/money.h"

namespace baize {

// Each round's return per unit staked, for the mean and its standard error.
struct RoundReturns {
  void Add(double value) {
    sum += value;
    squares += value * value;
  }
  // The mean as `name` and its standard error as `name`_se.
  void Report(benchmark::State& state, const std::string& name) const {
    const double n = static_cast<double>(state.iterations());
    const double mean = sum / n;
    state.counters[name] = mean;
    state.counters[name + "_se"] = std::sqrt((squares / n - mean * mean) / n);
  }
  double sum = 0;
  double squares = 0;
};

// What came back over what was staked, summed round by round: the standard error of such a
// ratio follows from each round's pair of sums.
struct RatioReturns {
  void Add(double back, double staked) {
    backs += back;
    stakes += staked;
    backSquares += back * back;
    stakeSquares += staked * staked;
    products += back * staked;
  }
  double Return() const { return backs / stakes; }
  double Se() const {
    const double r = Return();
    return std::sqrt(std::max(0.0, backSquares - 2 * r * products + r * r * stakeSquares)) / stakes;
  }
  double backs = 0;
  double stakes = 0;
  double backSquares = 0;
  double stakeSquares = 0;
  double products = 0;
};

// Reads the books after every round: the whole return and the main bets' (all less the side
// bets, whose running totals the bench keeps), each with its standard error.
class BookedRounds {
 public:
  void Round(const Money& sideStakes = 0, const Money& sidePayouts = 0) {
    const BankrollLedger& books = BankrollLedger::Get();
    const double staked = (books.stakes - stakes_).ToDouble();
    const double back = (books.payouts - payouts_).ToDouble();
    const double sideStaked = (sideStakes - sideStakes_).ToDouble();
    const double sideBack = (sidePayouts - sidePayouts_).ToDouble();
    stakes_ = books.stakes;
    payouts_ = books.payouts;
    sideStakes_ = sideStakes;
    sidePayouts_ = sidePayouts;
    all_.Add(back, staked);
    main_.Add(back - sideBack, staked - sideStaked);
  }
  void Report(benchmark::State& state) const {
    state.counters["return"] = all_.Return();
    state.counters["return_se"] = all_.Se();
    if (main_.stakes < all_.stakes) {
      state.counters["main_return"] = main_.Return();
      state.counters["main_return_se"] = main_.Se();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
  }

 private:
  Money stakes_ = BankrollLedger::Get().stakes;
  Money payouts_ = BankrollLedger::Get().payouts;
  Money sideStakes_;
  Money sidePayouts_;
  RatioReturns all_;
  RatioReturns main_;
};

}  // namespace baize
