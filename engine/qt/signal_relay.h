// Carries a template's interaction signals (tapped, toggled, moved, edited, a scroll) to the
// widget components of its node, through the input queue.
#pragma once

#include <QObject>
#include <QString>

#include "engine/node.h"

namespace baize::engine {

class QtViewFactory;

class SignalRelay final : public QObject {
  Q_OBJECT

 public:
  SignalRelay(QtViewFactory& views, NodeRef node, QObject* item);

  // Connects the item's signal (by normalised signature) to the slot; false when it has none.
  bool Connect(const char* signal, const char* slot);

 public slots:
  void OnTapped();
  void OnToggled(bool on);
  void OnMoved(double value);
  void OnEdited(const QString& text);
  void OnScrolled();

 private:
  QtViewFactory& views_;
  NodeRef node_;
  QObject* item_;
};

}  // namespace baize::engine
