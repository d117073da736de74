// Real pointer and key events sent to the window, and whether a node can be reached by them.
#pragma once

#include <QPointF>
#include <QString>
#include <string>
#include <vector>

class QQuickWindow;

namespace baize::engine {
class Node;
}

namespace baize::drive {

struct Reach {
  bool ok = false;
  QPointF at;       // window coordinates of the node's centre
  std::string why;  // when not: hidden, disabled, covered by ..., off screen
};

// Whether a tap at the node's centre would land on the node: it is shown and interactable, and
// the item that takes the press there is the node's own item or inside it.
Reach CheckReach(QQuickWindow& window, const engine::Node& node);
// The same for many nodes, in one walk of the window's items.
std::vector<Reach> CheckReach(QQuickWindow& window, const std::vector<engine::Node*>& nodes);

void Click(QQuickWindow& window, QPointF at);
// Presses at from, moves there in small steps, releases; between events `between` runs, so
// that the world sees the drag as it happens.
template <class F>
void Drag(QQuickWindow& window, QPointF from, QPointF to, F between);
void PressAt(QQuickWindow& window, QPointF at);
void MoveTo(QQuickWindow& window, QPointF at);
void ReleaseAt(QQuickWindow& window, QPointF at);
void TypeText(QQuickWindow& window, const QString& text);
void PressKey(QQuickWindow& window, int key);

template <class F>
void Drag(QQuickWindow& window, QPointF from, QPointF to, F between) {
  constexpr int kSteps = 10;
  PressAt(window, from);
  between();
  for (int i = 1; i <= kSteps; ++i) {
    MoveTo(window, from + (to - from) * (static_cast<double>(i) / kSteps));
    between();
  }
  ReleaseAt(window, to);
  between();
}

}  // namespace baize::drive
