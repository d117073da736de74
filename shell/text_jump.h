// TextJump and TextJumpRich: a word whose letters hop one after the other in an endless wave,
// as decoration. The letters are copies of a hidden sample label, one a character, laid out in
// a row once their widths are known; the wave restarts from the first letter at every
// activation. The rich form copies a rich label and waits a little longer for its sizes.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/tween.h"

namespace baize {

class TextJump : public engine::Component {
 public:
  // sample: a label among this node's children; content: the word.
  TextJump(engine::NodeRef sample, std::string content) : TextJump(std::move(sample), std::move(content), 2.5F) {}

  float charJumpTime = 0.15F;         // one hop up, and one down
  float intervalBetweenChar = 0.1F;   // from a letter's hop up to its hop down, and to the next letter
  float intervalBetweenEachJump = 1;  // the pause after a wave
  float heightJump = 40;
  float distanceBetweenChar;
  engine::Ease easeUp = engine::Ease::OutQuad;
  engine::Ease easeDown = engine::Ease::InQuad;

  const std::vector<engine::NodeRef>& Letters() const { return letters_; }

 protected:
  TextJump(engine::NodeRef sample, std::string content, float distance)
      : distanceBetweenChar(distance), sample_(std::move(sample)), content_(std::move(content)) {}

  void Start() override;
  void OnActivated() override;
  // Until the copies have their drawn sizes.
  virtual engine::Routine WaitForSizes();
  // Where the first letter stands, right of the sample's own place.
  virtual float FirstLetterOffset() const { return 0; }

 private:
  engine::Routine Layout();
  engine::Routine Wave();

  engine::NodeRef sample_;
  std::string content_;
  std::vector<engine::NodeRef> letters_;
};

class TextJumpRich final : public TextJump {
 public:
  TextJumpRich(engine::NodeRef sample, std::string content) : TextJump(std::move(sample), std::move(content), 0) {}

 protected:
  engine::Routine WaitForSizes() override;
  float FirstLetterOffset() const override { return 5; }
};

}  // namespace baize
