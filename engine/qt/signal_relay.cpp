/*
 * Each slot takes a signal from the item and posts a call to the input queue, which finds the
 * node's widget component and changes it when the call runs. Calls hold a node reference, not the
 * relay, so they do not depend on the relay still existing.
 */
#include "engine/qt/signal_relay.h"

#include <QMetaMethod>

#include "engine/qt/qt_view_factory.h"
#include "engine/widgets.h"

namespace baize::engine {

// The item is also the QObject parent, so it deletes the relay with itself and item_ stays valid
// for the relay's lifetime.
SignalRelay::SignalRelay(QtViewFactory& views, NodeRef node, QObject* item)
    : QObject(item), views_(views), node_(std::move(node)), item_(item) {}

bool SignalRelay::Connect(const char* signal, const char* slot) {
  const QMetaObject* source = item_->metaObject();
  int signalIndex = source->indexOfSignal(signal);
  int slotIndex = metaObject()->indexOfSlot(slot);
  // An index is -1 when the signature is not found, so a template without this signal is simply
  // left unconnected.
  if (signalIndex < 0 || slotIndex < 0) return false;
  return static_cast<bool>(QObject::connect(item_, source->method(signalIndex), this, metaObject()->method(slotIndex)));
}

void SignalRelay::OnTapped() {
  views_.Input().Post([ref = node_] {
    Node* node = ref.get();
    // Checked when the call runs, not at the tap: the node may have gone or the button changed in
    // between.
    if (auto* button = node ? node->GetComponent<Button>() : nullptr; button && button->CanTap()) button->Tap();
  });
}

void SignalRelay::OnToggled(bool on) {
  views_.Input().Post([ref = node_, on] {
    Node* node = ref.get();
    auto* toggle = node ? node->GetComponent<Toggle>() : nullptr;
    if (toggle && toggle->Interactable() && node->ActiveInHierarchy()) toggle->SetIsOn(on);
  });
}

void SignalRelay::OnMoved(double value) {
  views_.Input().Post([ref = node_, value] {
    Node* node = ref.get();
    if (auto* slider = node ? node->GetComponent<Slider>() : nullptr) slider->SetValue(static_cast<float>(value));
  });
}

void SignalRelay::OnEdited(const QString& text) {
  views_.Input().Post([ref = node_, text = text.toStdString()] {
    Node* node = ref.get();
    if (auto* field = node ? node->GetComponent<InputField>() : nullptr) field->Edit(text);
  });
}

void SignalRelay::OnScrolled() {
  Node* node = node_.get();
  auto* scroll = node ? node->GetComponent<ScrollView>() : nullptr;
  if (!scroll) return;
  // Position 1 is the top (or the left) and 0 the end, as the scroll view counts it.
  bool vertical = scroll->Vertical();
  // The offset is read now, and only the resulting position is posted. With content 1000 high in a
  // view of 400, the range is 600, so contentY 150 gives 1 - 0.25 = 0.75. Content that fits has no
  // range and counts as 1.
  double offset = item_->property(vertical ? "contentY" : "contentX").toDouble();
  double range = item_->property(vertical ? "contentHeight" : "contentWidth").toDouble() -
                 item_->property(vertical ? "height" : "width").toDouble();
  auto position = static_cast<float>(range > 0 ? 1 - offset / range : 1);
  views_.Input().Post([ref = node_, position] {
    Node* n = ref.get();
    if (auto* s = n ? n->GetComponent<ScrollView>() : nullptr) s->SetNormalizedPosition(position);
  });
}

}  // namespace baize::engine
