// IsolateChangeLog: in a single-game edition, the notice of a new game of the maker, with the
// way to its store page. The game's name comes from the cloud and is shown as it stands.
#pragma once

#include <string>

#include "engine/component.h"

namespace baize::app {

class IsolateChangeLog : public engine::Component {
 public:
  // A new notice on the function canvas, filled and shown.
  static IsolateChangeLog& Show(const std::string& gameName, const std::string& storeUrl);
  // The notice's text: the fixed words around the name, the name as plain text.
  static std::string NoticeText(const std::string& gameName);

  void SetInfo(const std::string& gameName, std::string storeUrl);
  void OnClickOK();
  void OnClickCancel();

 protected:
  void Awake() override;

 private:
  void SetButtonsEnabled(bool enabled);

  std::string storeUrl_;
};

}  // namespace baize::app
