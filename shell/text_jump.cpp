/*
 * Builds a word from copies of a sample label and makes its letters hop in turn without end. Start
 * runs Layout, which creates the letters at once but places them only after WaitForSizes. Each
 * activation runs Wave over whatever letters_ holds by then, so the two routines share that list
 * and the sample's position.
 */
#include "shell/text_jump.h"

#include <variant>

#include "engine/rich_text.h"
#include "shell/utf8_text.h"

namespace baize {

namespace {
constexpr double kWaveStartDelay = 0.1;
constexpr double kRichSizesDelay = 0.1;
}  // namespace

void TextJump::Start() { StartRoutine(Layout()); }

void TextJump::OnActivated() {
  for (const engine::NodeRef& letter : letters_) {
    if (letter) letter->SetLocalScale(1);
  }
  // Ends the previous activation's wave, so that two never move the same letters.
  StopAllRoutines();
  StartRoutine(Wave());
}

engine::Routine TextJump::WaitForSizes() { co_await engine::EndOfFrame(); }

engine::Routine TextJumpRich::WaitForSizes() { co_await engine::Seconds(kRichSizesDelay); }

engine::Routine TextJump::Layout() {
  if (!sample_) co_return;
  engine::Node& sample = *sample_;
  sample.SetActive(false);
  const auto* label = std::get_if<engine::LabelVisual>(&sample.GetVisual());
  const bool rich = label != nullptr && label->rich;
  for (std::string_view character : Utility::Utf8Characters(content_)) {
    engine::Node& letter = engine::Node::Clone(sample, GetNode());
    // The word is plain text even in a rich label.
    letter.SetText(rich ? engine::EscapeRichText(character) : std::string(character));
    letter.SetActive(true);
    letters_.push_back(letter.GetRef());
  }
  co_await WaitForSizes();
  // The sample may have been destroyed during the wait.
  if (!sample_) co_return;
  const engine::Vec3 origin = sample_->LocalPosition();
  float x = origin.x + FirstLetterOffset();
  float previousHalf = 0;
  bool first = true;
  for (const engine::NodeRef& letter : letters_) {
    if (!letter) continue;
    const float half = letter->ContentSize().x / 2;
    // Steps from middle to middle: half widths of 10 and 15 with a gap of 2.5 put the second
    // letter 27.5 further right.
    if (!first) x += previousHalf + distanceBetweenChar + half;
    first = false;
    previousHalf = half;
    letter->SetLocalPosition({x, origin.y, 0});
    letter->SetActive(true);
    letter->SetLocalScale(1);
  }
}

engine::Routine TextJump::Wave() {
  co_await engine::Seconds(kWaveStartDelay);
  while (true) {
    const float restY = sample_ ? sample_->LocalPosition().y : 0;
    // Counted now: on the first activation the letters are not made yet.
    const auto count = static_cast<float>(letters_.size());
    for (size_t i = 0; i < letters_.size(); ++i) {
      const engine::NodeRef letter = letters_[i];  // a copy: the list may grow while this waits
      if (!letter) continue;
      engine::tween::MoveYTo(*letter, restY + heightJump, charJumpTime).SetEase(easeUp);
      co_await engine::Seconds(intervalBetweenChar);
      // Tested again, since the letter may have gone during the wait.
      if (letter) engine::tween::MoveYTo(*letter, restY, charJumpTime).SetEase(easeDown);
    }
    // With the default times five letters give 1 + 0.1 * 5 = 1.5 s; with none the loop still waits
    // 1 s.
    co_await engine::Seconds(intervalBetweenEachJump + intervalBetweenChar * count);
  }
}

}  // namespace baize
