/*
 * Decides whether a press at a node's centre would land on it, and sends mouse and key events to
 * the window through QTest. AimAt first rules out a node by its own state and place, then Landed
 * compares its tap target with the item found at that point. The event functions make no such
 * check, so a caller that must hit a node asks CheckReach beforehand.
 */
#include "tools/drive/pointer.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "engine/node.h"
#include "engine/qt/qt_node_view.h"
#include "engine/qt/qt_view_factory.h"
#include "engine/widgets.h"
#include "tools/drive/hit_test.h"

namespace baize::drive {

using engine::Node;

namespace {

Reach No(std::string why) { return Reach{false, {}, std::move(why)}; }

// All that a reach asks but the hit test: the node's tap target and its centre.
struct Aim {
  Reach reach;
  QQuickItem* target = nullptr;
};

Aim AimAt(QQuickWindow& window, const Node& node) {
  if (node.IsDestroyed() || !node.ActiveInHierarchy() || node.EffectiveAlpha() <= 0) return {No("hidden")};
  const auto* button = node.GetComponent<engine::Button>();
  const auto* toggle = node.GetComponent<engine::Toggle>();
  if ((button && !button->CanTap()) || (toggle && !toggle->Interactable())) return {No("disabled")};
  engine::QtNodeView* view = engine::QtViewFactory::ViewOf(node);
  QQuickItem* target = view ? view->TapTarget() : nullptr;
  if (!target) return {No("takes no taps")};
  if (!target->isVisible()) return {No("hidden")};
  if (!target->isEnabled()) return {No("disabled")};
  QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
  if (!QRectF(QPointF(), QSizeF(window.size())).contains(at)) return {No("off screen")};
  return {Reach{true, at, {}}, target};
}

// Needs an aim whose reach is ok, since target is null otherwise. A hit inside the target counts
// as the node's own. When nothing takes the press, hit is null and the reason reads "covered by
// nothing".
Reach Landed(const Aim& aim, QQuickItem* hit) {
  if (hit != aim.target && !aim.target->isAncestorOf(hit)) return No("covered by " + Describe(hit));
  return aim.reach;
}

}  // namespace

Reach CheckReach(QQuickWindow& window, const Node& node) {
  const Aim aim = AimAt(window, node);
  if (!aim.reach.ok) return aim.reach;
  return Landed(aim, PointerTakerAt(window, aim.reach.at));
}

std::vector<Reach> CheckReach(QQuickWindow& window, const std::vector<Node*>& nodes) {
  std::vector<Aim> aims;
  std::vector<QPointF> points;
  for (const Node* node : nodes) {
    aims.push_back(AimAt(window, *node));
    if (aims.back().reach.ok) points.push_back(aims.back().reach.at);
  }
  const std::vector<QQuickItem*> hits = PointerTakersAt(window, points);
  std::vector<Reach> reaches;
  size_t next = 0;
  // Failed aims added no point, so next advances for ok aims alone: with ok, hidden, ok, the third
  // node takes hits[1].
  for (const Aim& aim : aims) reaches.push_back(aim.reach.ok ? Landed(aim, hits[next++]) : aim.reach);
  return reaches;
}

void Click(QQuickWindow& window, QPointF at) {
  QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
}

void PressAt(QQuickWindow& window, QPointF at) {
  QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
}

void MoveTo(QQuickWindow& window, QPointF at) { QTest::mouseMove(&window, at.toPoint()); }

void ReleaseAt(QQuickWindow& window, QPointF at) {
  QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
}

void TypeText(QQuickWindow& window, const QString& text) {
  for (QChar ch : text) {
    char ascii = ch.toLatin1();
    // Characters outside 33 to 126, such as é, get an unknown key, but the event still carries
    // them as text.
    Qt::Key key = ascii > ' ' && ascii < 127 ? static_cast<Qt::Key>(QTest::asciiToKey(ascii)) : Qt::Key_unknown;
    if (ch == ' ') key = Qt::Key_Space;
    QTest::sendKeyEvent(QTest::Click, &window, key, QString(ch), Qt::NoModifier);
  }
}

void PressKey(QQuickWindow& window, int key) { QTest::keyClick(&window, static_cast<Qt::Key>(key)); }

}  // namespace baize::drive
