#include "games/ring/computer_player.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace baize {

namespace ComputerPlayer {

namespace {

constexpr int kStrongHand = 500;  // above: a flush or better

bool Has(std::span<const Stud5Action> legal, Stud5Action action) {
  return std::find(legal.begin(), legal.end(), action) != legal.end();
}

bool Retreats(Retreat retreat, int opponent, int own) {
  if (own > kStrongHand) return false;
  switch (retreat) {
    case Retreat::Never: return false;
    case Retreat::WhenNotAhead: return opponent >= own;
    case Retreat::WhenBehind: return opponent > own;
    case Retreat::WhenNotBehind: return opponent <= own;
  }
  return false;
}

bool Dares(Dare dare, const Situation& s, engine::Random& random) {
  switch (dare) {
    case Dare::None: return true;
    case Dare::Confidence: return WillDoPossitiveAction(s.iq, s.confidence, random);
    case Dare::Full: return WillDoPossitiveAction(s.iq, 1, random);
  }
  return true;
}

Stud5Action Entry(std::span<const Stud5Action> legal, int index) {
  return legal[std::min(static_cast<size_t>(index), legal.size() - 1)];
}

std::optional<Stud5Action> TryStep(Step step, const Situation& s, engine::Random& random) {
  const auto legal = [&](Stud5Action a) { return Has(s.legal, a); };
  switch (step) {
    case Step::RaiseBlock:
      if (!legal(Stud5Action::RAISE)) return std::nullopt;
      if (legal(Stud5Action::ALL_IN) && Dares(Dare::Confidence, s, random)) return Stud5Action::ALL_IN;
      if (Dares(Dare::Full, s, random)) return Stud5Action::RAISE;
      return std::nullopt;
    case Step::Call:
      if (legal(Stud5Action::CALL)) return Stud5Action::CALL;
      return std::nullopt;
    case Step::DaredBet:
      if (legal(Stud5Action::BET) && Dares(Dare::Confidence, s, random)) return Stud5Action::BET;
      return std::nullopt;
    case Step::Bet:
      if (legal(Stud5Action::BET)) return Stud5Action::BET;
      return std::nullopt;
    case Step::Check:
      if (legal(Stud5Action::CHECK)) return Stud5Action::CHECK;
      return std::nullopt;
    case Step::AllIn:
      if (legal(Stud5Action::ALL_IN)) return Stud5Action::ALL_IN;
      return std::nullopt;
    case Step::DaredAllIn:
      if (legal(Stud5Action::ALL_IN) && Dares(Dare::Confidence, s, random)) return Stud5Action::ALL_IN;
      return std::nullopt;
    case Step::Raise:
      if (legal(Stud5Action::RAISE)) return Stud5Action::RAISE;
      return std::nullopt;
  }
  return std::nullopt;
}

size_t ActionIndex(Stud5Action action) { return static_cast<size_t>(action); }

}  // namespace

bool WillDoPossitiveAction(int iq, float factor, engine::Random& random) {
  const int roll = random.Range(0, 100);
  return static_cast<float>(iq) * factor > static_cast<float>(roll);
}

Stud5Action Decide(const ComputerRule& rule, const Situation& s, engine::Random& random) {
  const bool canCheck = Has(s.legal, Stud5Action::CHECK);
  if (Retreats(rule.retreat, s.opponentValue, s.ownValue)) {
    if (!canCheck) return Stud5Action::FOLD;
    if (rule.retreatMove == RetreatMove::CheckElseFold) return Stud5Action::CHECK;
    return Dares(Dare::Full, s, random) ? Stud5Action::CHECK : Stud5Action::FOLD;
  }
  if (rule.gate.dare != Dare::None && !Dares(rule.gate.dare, s, random)) {
    const bool strongOpens = rule.gate.strongHandOpens && s.strongHandOpensGate && s.ownValue > kStrongHand;
    if (!strongOpens) return canCheck ? Stud5Action::CHECK : Entry(s.legal, rule.fallback);
  }
  for (int i = 0; i < rule.stepCount; ++i) {
    if (const auto answer = TryStep(rule.steps[static_cast<size_t>(i)], s, random)) return *answer;
  }
  return Entry(s.legal, rule.fallback);
}

Money BetMoney(const Money& moneyLeft, const Money& stake, float share) {
  return stake + (moneyLeft - stake) * Money::FromFloat(share);
}

Money RaiseMoney(const Money& moneyLeft, const Money& level, const Money& previousLevel, float share) {
  return (moneyLeft - level - previousLevel) * Money::FromFloat(share) + previousLevel + level;
}

float ThinkSeconds(const ThinkTable& table, Stud5Action last, Stud5Action chosen, float roundFactor, float speed,
                   bool speedUp, engine::Random& random) {
  constexpr float kSpeedUp = 0.15F;
  if (speedUp) return kSpeedUp;
  const size_t lastAt = ActionIndex(last);
  const float after = lastAt < table.afterLast.size() ? table.afterLast[lastAt] : 0;
  float own = 0;
  if (const size_t at = ActionIndex(chosen); at < table.own.size()) {
    const ThinkPart& part = table.own[at];
    if (part.whole) {
      own = static_cast<float>(random.Range(static_cast<int>(part.min), static_cast<int>(part.max) + 1));
    } else if (part.max > part.min) {
      own = random.Range(part.min, part.max);
    } else {
      own = part.min;
    }
  }
  const float b = table.weight * (after + own);
  const float u = random.Range(0.25F, 0.69F);
  return (b + b * roundFactor + 2 * roundFactor * u) * speed;
}

namespace {

struct Reaction {
  int chance;
  std::initializer_list<EmoticonType> choices;
};

EmoticonType Draw(const Reaction& reaction, engine::Random& random) {
  if (random.Range(0, 100) >= reaction.chance || reaction.choices.size() == 0) return EmoticonType::NONE;
  return *(reaction.choices.begin() + random.Range(0, static_cast<int>(reaction.choices.size())));
}

}  // namespace

EmoticonType GetEmoTypePostActionComForPlayer(Stud5Action action, engine::Random& random) {
  using E = EmoticonType;
  switch (action) {
    case Stud5Action::ALL_IN: return E::COM_ON_USER_ALL_IN;
    case Stud5Action::FOLD: return E::COM_ON_USER_FOLD;
    case Stud5Action::CHECK: return Draw({30, {E::DISGUST, E::JOY, E::INTEREST}}, random);
    case Stud5Action::CALL: return Draw({30, {E::DISGUST, E::FEAR}}, random);
    case Stud5Action::RAISE: return Draw({50, {E::FEAR, E::SURPRISE, E::DISGUST}}, random);
    case Stud5Action::BET: return Draw({50, {E::FEAR, E::SURPRISE, E::DISGUST, E::INTEREST}}, random);
    default: return Draw({0, {}}, random);
  }
}

EmoticonType GetEmoTypePostActionComForOtherCom(Stud5Action action, bool mustPlay, engine::Random& random) {
  using E = EmoticonType;
  const auto chance = [mustPlay](int usual) { return mustPlay ? 100 : usual; };
  switch (action) {
    case Stud5Action::CHECK: return Draw({chance(30), {E::JOY, E::DISGUST}}, random);
    case Stud5Action::CALL: return Draw({chance(30), {E::FEAR, E::SURPRISE}}, random);
    case Stud5Action::RAISE: return Draw({chance(60), {E::FEAR, E::SURPRISE, E::DISGUST, E::ANGER}}, random);
    case Stud5Action::ALL_IN: return Draw({chance(80), {E::FEAR, E::SURPRISE, E::DISGUST}}, random);
    case Stud5Action::FOLD: return Draw({chance(50), {E::JOY, E::DISGUST, E::SURPRISE}}, random);
    case Stud5Action::BET: return Draw({chance(50), {E::FEAR, E::SURPRISE, E::DISGUST, E::ANGER}}, random);
    default: return Draw({chance(0), {}}, random);
  }
}

}  // namespace ComputerPlayer

}  // namespace baize
