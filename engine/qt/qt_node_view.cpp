/*
 * Draws one node with Qt Quick items and keeps them in step with it. Sync takes the node's dirty
 * bits and runs its steps in a fixed order, since the earlier ones may replace the items that the
 * later ones write to. A view works in one of three ways: a plain node centres its visual on a
 * frame without size, an adopted node uses a template's own item as its frame, and a laid-out
 * node's visual becomes the frame itself. The steps share frame_ and content_, which turn null
 * when Qt deletes the items.
 */
#include "engine/qt/qt_node_view.h"

#include <QColor>
#include <QFont>
#include <QMetaProperty>
#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/qt/node_transform.h"
#include "engine/qt/pointer_area.h"
#include "engine/qt/qt_view_factory.h"
#include "engine/qt/rich_text_html.h"
#include "engine/qt/sprite_item.h"
#include "engine/widgets.h"
#include "engine/world.h"

namespace baize::engine {

namespace {

// These numbers are the positions of the alternatives in the Visual variant, because SyncVisual
// compares them with visual.index(). A change to the variant's order has to be matched here.
constexpr int kKindEmpty = 0;
constexpr int kKindSprite = 1;
constexpr int kKindLabel = 2;
constexpr int kKindRect = 3;
constexpr int kKindTemplate = 4;
static_assert(std::is_same_v<std::variant_alternative_t<kKindTemplate, Visual>, TemplateVisual>);
static_assert(std::is_same_v<std::variant_alternative_t<kKindLabel, Visual>, LabelVisual>);

// Qt Quick's enum values for Text, which is made from QML and so set by number.
constexpr int kPlainText = 0;
constexpr int kRichText = 1;
constexpr int kWrapAnywhereOrWord = 4;
// Code-made children draw over the node's own visual and, for an adopted item, over its parts.
constexpr qreal kChildHostZ = 1e6;
// Above the content, which has z 0, and below the children of a plain node, whose z starts at 1,
// so a child gets the press before its parent does.
constexpr qreal kPointerAreaZ = 0.5;

QColor ToQColor(Color c) { return QColor::fromRgbF(c.r, c.g, c.b, c.a); }

QVariant ToVariant(const Value& value) {
  return std::visit(
      [](const auto& v) -> QVariant {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          return {};
        else if constexpr (std::is_same_v<T, std::string>)
          return QString::fromStdString(v);
        else if constexpr (std::is_same_v<T, int64_t>)
          return QVariant::fromValue(static_cast<qlonglong>(v));
        else
          return QVariant::fromValue(v);
      },
      value);
}

// The way back from ToVariant, but not an exact one: integers all widen to int64_t, and colours
// and URLs become text, so opaque red reads as "#ffff0000". A type that has no string form comes
// back as an empty value.
Value FromVariant(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::UnknownType: return std::monostate{};
    case QMetaType::Bool: return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return static_cast<int64_t>(v.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double: return v.toDouble();
    case QMetaType::QColor: return v.value<QColor>().name(QColor::HexArgb).toStdString();
    case QMetaType::QUrl: return v.toUrl().toString().toStdString();
    default: return v.canConvert<QString>() ? Value{v.toString().toStdString()} : Value{std::monostate{}};
  }
}

// Asked before a write because QObject::setProperty on an undeclared name would quietly create a
// dynamic property instead of failing.
bool HasProperty(const QObject* object, const char* name) { return object->metaObject()->indexOfProperty(name) >= 0; }

QString FontFamily(FontFace face) {
  switch (face) {
    case FontFace::Title: return QStringLiteral("Roboto Slab");
    case FontFace::Ui: return QStringLiteral("Inter");
    // Inter with fixed-width figures, so that counting amounts do not jitter.
    case FontFace::Money: return QStringLiteral("Inter Tabular");
  }
  return {};
}

}  // namespace

QtNodeView::QtNodeView(QtViewFactory& views, Node& /*node*/) : views_(views) {
  // The QObject parent set below only settles ownership. The frame is not part of the drawn tree
  // until SyncParent gives it a parent item.
  frame_ = new QQuickItem();
  frame_->setParent(views.Canvas());  // so that every item dies with the canvas at the latest
}

QtNodeView::~QtNodeView() {
  // The area goes at once and by itself, because the item it lies on may live on: a template keeps
  // its item, and a retired frame waits for a later frame or step.
  delete pointerArea_.data();
  if (adopted_ && !frameIsContent_) {
    // The template owns its items and its bindings may name this one: hide it, leave it be.
    if (frame_) frame_->setVisible(false);
  } else if (frame_) {
    // Its content, transform and child host go with it; the children's frames ride along
    // hidden until their own views retire them.
    views_.Retire(frame_);
  }
}

// The order matters. SyncVisual makes the content that size, colour and properties are written to,
// and both it and SyncParent may swap frame_ through EnterLayout or LeaveLayout, so the transform
// and the size come after them.
void QtNodeView::Sync(Node& node, uint32_t dirty) {
  if (!frame_) return;
  if (dirty & kDirtyVisual) SyncVisual(node);
  if (dirty & (kDirtyParent | kDirtyOrder)) SyncParent(node);
  if (dirty & (kDirtyTransform | kDirtyParent)) SyncTransform(node);
  if (dirty & (kDirtySize | kDirtyVisual)) SyncSize(node);
  if (dirty & (kDirtyColor | kDirtyVisual)) SyncColor(node);
  if (dirty & kDirtyActive) frame_->setVisible(node.ActiveSelf());
  if (dirty & (kDirtyProperty | kDirtyVisual)) SyncProperties(node);
  // Runs whatever the bits say, since the pointer area depends on the node's components and on
  // item sizes. It comes last to measure the sizes just written.
  SyncInput(node);
}

void QtNodeView::SetTemplateRoot(QQuickItem* root, const std::string& path) {
  ReplaceContent(root);
  // The kind and the path together tell SyncVisual that this content was built from a template, so
  // it does not replace it while the node's visual is empty or a template.
  contentKind_ = kKindTemplate;
  templatePath_ = path;
}

void QtNodeView::Adopt(Node& node, QQuickItem* item, QQuickItem* reference, bool existing) {
  // Only the frame made by the constructor may be deleted here; once adopted, frame_ is an item
  // that belongs to the template.
  if (!adopted_) delete frame_.data();
  frame_ = item;
  adopted_ = true;
  inTemplate_ = true;
  adoptedParent_ = node.Parent();
  // Item coordinates start at the top left with y down, node positions at the parent's centre with
  // y up. An item of 100 by 40 at (10, 20) in a reference of 400 by 200 has its centre at (60, 40)
  // against (200, 100), which gives the node position (-140, 60).
  QPointF centre = item->mapToItem(reference, QPointF(item->width() / 2, item->height() / 2));
  QPointF referenceCentre(reference->width() / 2, reference->height() / 2);
  node.SetLocalPosition(Vec3{static_cast<float>(centre.x() - referenceCentre.x()),
                             static_cast<float>(referenceCentre.y() - centre.y()), 0});
  adoptedSize_ = Vec2{static_cast<float>(item->width()), static_cast<float>(item->height())};
  node.SetSize(adoptedSize_);
  // Visibility reads through the ancestors; only a part hidden under a shown parent is off.
  bool parentShown = item->parentItem() == nullptr || item->parentItem()->isVisible();
  if (parentShown && !item->isVisible()) node.SetActive(false);
  int textIndex = item->metaObject()->indexOfProperty("text");
  // The type is checked as well, so that an item whose text property is not a string is not taken
  // for a label.
  bool hasText = textIndex >= 0 && item->metaObject()->property(textIndex).typeId() == QMetaType::QString;
  if (hasText && !(existing && std::holds_alternative<LabelVisual>(node.GetVisual()))) {
    LabelVisual label;
    label.text = item->property("text").toString().toStdString();
    label.rich = item->property("textFormat").toInt() == kRichText;
    node.SetVisual(label);
  }
  // Both starting points are kept so that SyncTransform can move the item by the difference alone.
  // The item's position is relative to its own parent item, which need not be the reference.
  adoptedItemPos_ = item->position();
  adoptedNodePos_ = node.LocalPosition();
  // Frames of children the node already had hung on the frame deleted above, so each must find its
  // host again.
  for (const auto& child : node.Children()) child->MarkDirty(kDirtyParent);
  // The values were just read from the item, and writing them back would cut the template's
  // bindings. Only a node that existed before has values of its own to write over the item's.
  node.ClearDirty();
  if (existing) node.MarkDirty(kDirtyVisual | kDirtyProperty | kDirtyColor | kDirtyActive);
}

QQuickItem* QtNodeView::PropertyTarget() const { return adopted_ ? frame_.data() : content_.data(); }

QQuickItem* QtNodeView::TapTarget() const {
  // The pointer area wins because it lies above the node's visual and would receive the tap first.
  if (pointerArea_) return pointerArea_;
  if (wiredByTemplate_) return PropertyTarget();
  return nullptr;
}

QQuickItem* QtNodeView::ChildHost() {
  if (!HasSize()) return frame_;
  if (!childHost_ && frame_) {
    // Made only when code gives the node children, so that a template's layouts never see it.
    childHost_ = new QQuickItem(frame_);
    childHost_->setZ(kChildHostZ);
    QQuickItem* item = frame_;
    QQuickItem* host = childHost_;
    // The host has no size and follows the middle of the item: in one of 200 by 80 it stands at
    // (100, 40), so a child at (0, 0) is drawn centred. The host is also the connections' context,
    // so they end with it.
    auto centre = [item, host] { host->setPosition(QPointF(item->width() / 2, item->height() / 2)); };
    QObject::connect(item, &QQuickItem::widthChanged, host, centre);
    QObject::connect(item, &QQuickItem::heightChanged, host, centre);
    centre();
  }
  return childHost_;
}

void QtNodeView::SyncVisual(Node& node) {
  const Visual& visual = node.GetVisual();
  // An adopted item belongs to the template, so only a label's text and format are written to it;
  // other visuals leave it as it is.
  if (adopted_) {
    if (const auto* label = std::get_if<LabelVisual>(&visual); label && HasProperty(frame_, "text")) {
      // The format goes before the text, so that the new text is not read under the old format.
      if (HasProperty(frame_, "textFormat")) frame_->setProperty("textFormat", label->rich ? kRichText : kPlainText);
      frame_->setProperty("text", QString::fromStdString(label->rich ? RichTextToHtml(label->text) : label->text));
    }
    return;
  }
  int kind = static_cast<int>(visual.index());
  // A built template stays for an empty or a template visual, and a different path only earns a
  // warning. A sprite, label or rectangle visual does replace it.
  bool keepTemplate = !templatePath_.empty() && (kind == kKindTemplate || kind == kKindEmpty);
  if (keepTemplate) {
    const auto* t = std::get_if<TemplateVisual>(&visual);
    if (t && t->path != templatePath_) {
      views_.GetWorld().GetLog().Warning("node " + node.Name() + " keeps template " + templatePath_ +
                                         ": a new template needs Node::Instantiate");
    }
    return;
  }
  // contentKind_ starts at -1, which no visual has, so the first pass through here picks the
  // content.
  if (kind != contentKind_) {
    // In a layout the content is the frame. It needs a wrapper again before ReplaceContent deletes
    // it, or the view would lose its frame too.
    if (frameIsContent_) LeaveLayout(node);
    contentKind_ = kind;
    templatePath_.clear();
    switch (kind) {
      case kKindSprite: {
        auto* sprite = new SpriteItem();
        // A new sprite gets the present scale here; later changes reach it through the list that
        // TrackSprite keeps.
        sprite->SetPixelScale(views_.PixelScale());
        views_.TrackSprite(sprite);
        ReplaceContent(sprite);
        break;
      }
      case kKindLabel: ReplaceContent(views_.MakeLabelItem()); break;
      case kKindRect: ReplaceContent(views_.MakeRectItem()); break;
      case kKindTemplate:
        views_.GetWorld().GetLog().Warning("node " + node.Name() +
                                           " has a template visual: make it with Node::Instantiate");
        ReplaceContent(nullptr);
        break;
      default: ReplaceContent(nullptr);
    }
  }
  if (laidOut_ && content_ && !frameIsContent_) EnterLayout(node);
  if (const auto* sprite = std::get_if<SpriteVisual>(&visual)) ApplySprite(*sprite);
  if (const auto* label = std::get_if<LabelVisual>(&visual)) ApplyLabel(*label);
  if (const auto* rect = std::get_if<RectVisual>(&visual)) {
    content_->setProperty("radius", rect->radius);
    if (QObject* border = content_->property("border").value<QObject*>())
      border->setProperty("width", rect->borderWidth);
  }
}

void QtNodeView::ApplySprite(const SpriteVisual& sprite) {
  // The cast holds because SyncVisual has just made the content match the visual's kind.
  auto* item = static_cast<SpriteItem*>(content_.data());
  item->SetArt(views_.Art(), sprite.path, views_.ArtSize(sprite.path));
  item->SetFill(sprite.fill, sprite.fillAmount);
  item->SetPreserveAspect(sprite.preserveAspect);
}

void QtNodeView::ApplyLabel(const LabelVisual& label) {
  QQuickItem* text = content_;
  // Each of these lays the text out again: the text itself comes last, so it is laid out once.
  QFont font(FontFamily(label.face));
  // QFont takes only pixel sizes above zero. 17.6 becomes 18, and 0.3 would round to 0 and is
  // raised to 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(label.fontSize))));
  font.setBold(label.bold);
  text->setProperty("font", font);
  int align = label.align == TextAlign::Left    ? Qt::AlignLeft
              : label.align == TextAlign::Right ? Qt::AlignRight
                                                : Qt::AlignHCenter;
  text->setProperty("horizontalAlignment", align);
  text->setProperty("wrapMode", label.wrap ? kWrapAnywhereOrWord : 0);
  text->setProperty("textFormat", label.rich ? kRichText : kPlainText);
  text->setProperty("text", QString::fromStdString(label.rich ? RichTextToHtml(label.text) : label.text));
}

// Deletes the old content and takes ownership of the new one. The QObject parent owns it and the
// parent item draws it, so both are set. Null leaves the frame empty.
void QtNodeView::ReplaceContent(QQuickItem* content) {
  if (content_ == content) return;
  delete content_.data();
  content_ = content;
  if (!content) return;
  content->setParent(frame_);
  content->setParentItem(frame_);
  content->setZ(0);
  // Labels and templates change size by themselves, and each change has to centre them anew. With
  // alive_ as context the calls stop when the view goes, even if the item is still waiting to be
  // deleted.
  QObject::connect(content, &QQuickItem::widthChanged, &alive_, [this] { PlaceContent(); });
  QObject::connect(content, &QQuickItem::heightChanged, &alive_, [this] { PlaceContent(); });
  PlaceContent();
}

void QtNodeView::PlaceContent() {
  if (!content_ || adopted_) return;
  if (frameIsContent_) {
    if (pointerArea_) {
      pointerArea_->setPosition(QPointF());
      pointerArea_->setSize(content_->size());
    }
    return;
  }
  // The frame's origin is the node's centre, so content of 200 by 80 goes to (-100, -40). The
  // pointer area is the content's sibling here and needs the same offset; in a layout it is the
  // content's child and starts at zero.
  content_->setPosition(QPointF(-content_->width() / 2, -content_->height() / 2));
  if (pointerArea_) {
    pointerArea_->setPosition(content_->position());
    pointerArea_->setSize(content_->size());
  }
}

void QtNodeView::EnterLayout(Node& node) {
  // The visual itself stands in the row, so that its own bindings (parent.width) see the row.
  QQuickItem* wrapper = frame_;
  // Ownership passes to the canvas before the wrapper is deleted, because deleting a QObject
  // deletes the objects it owns.
  content_->setParent(views_.Canvas());
  content_->setPosition(QPointF());  // a row sets x and leaves y, a column the other way round
  frame_ = content_;
  frameIsContent_ = true;
  // Comes before the delete as well: it moves the pointer area, which the wrapper may own, over to
  // the new frame.
  Rehost(node);
  delete wrapper;
}

void QtNodeView::LeaveLayout(Node& node) {
  auto* wrapper = new QQuickItem();
  wrapper->setParent(views_.Canvas());
  // The wrapper takes the content's place under the same parent item; SyncParent then moves it if
  // the node has another host.
  wrapper->setParentItem(frame_->parentItem());
  QQuickItem* content = frame_;
  frame_ = wrapper;
  frameIsContent_ = false;
  content->setParent(wrapper);
  content->setParentItem(wrapper);
  Rehost(node);
  PlaceContent();
}

void QtNodeView::Rehost(Node& node) {
  // The transform, the pointer area and the children's centre move to the new frame.
  delete transform_.data();
  delete childHost_.data();
  if (pointerArea_) {
    pointerArea_->setParent(frame_);
    pointerArea_->setParentItem(frame_);
  }
  frame_->setVisible(node.ActiveSelf());
  // The children's frames hung on the old frame or on the host just deleted, so they must be
  // hosted again. The node's own transform, colour and size are marked because each is written
  // differently when the frame is the visual itself.
  for (const auto& child : node.Children()) child->MarkDirty(kDirtyParent);
  node.MarkDirty(kDirtyTransform | kDirtyColor | kDirtySize);
}

bool QtNodeView::IsLayout(const QQuickItem* item) {
  // Compared by class name because these are Qt's private classes: the first is the base of Row,
  // Column, Grid and Flow, the second of RowLayout and its relatives.
  return item && (item->inherits("QQuickBasePositioner") || item->inherits("QQuickLayout"));
}

void QtNodeView::SyncParent(Node& node) {
  if (adopted_ && inTemplate_) {
    if (node.Parent() == adoptedParent_) return;
    inTemplate_ = false;  // moved by code: from now on it stands on its parent node's centre
  }
  Node* parent = node.Parent();
  QtNodeView* parentView = parent ? QtViewFactory::ViewOf(*parent) : nullptr;
  // Inside a template's row or column the layout places the node, in sibling order.
  bool laidOut = !adopted_ && parentView && parentView->adopted_ && IsLayout(parentView->frame_);
  // A root goes on the canvas. Under a parent that has no view yet the host is null, and the frame
  // keeps the parent item it has.
  QQuickItem* host = !parent       ? views_.Canvas()
                     : !parentView ? nullptr
                     : laidOut     ? parentView->frame_.data()
                                   : parentView->ChildHost();
  if (laidOut != laidOut_) {
    laidOut_ = laidOut;
    if (laidOut && content_) EnterLayout(node);
    if (!laidOut && frameIsContent_) LeaveLayout(node);
    if (!laidOut) frame_->setSize(QSizeF());
    // A laid-out frame has a size and a plain one does not, so ChildHost gives the children a
    // different item after the change.
    for (const auto& child : node.Children()) child->MarkDirty(kDirtyParent);
  }
  if (host && frame_->parentItem() != host) frame_->setParentItem(host);
  if (!parent) {
    // The persistent root is drawn over every other root. Roots have no parent to list their
    // siblings, so the stacking below does not apply to them.
    frame_->setZ(&node == &views_.GetWorld().PersistentRoot() ? 2 : 1);
    return;
  }
  // Sibling order is drawing order; a move shifts every sibling's place, so restack them all.
  int place = 0;
  QQuickItem* previousInLayout = nullptr;
  for (const auto& sibling : parent->Children()) {
    ++place;
    QtNodeView* view = QtViewFactory::ViewOf(*sibling);
    // Parts still where the template put them keep the template's own z, though they use up a
    // place: if the second of three siblings is such a part, the others get z 1 and 3.
    if (!view || !view->frame_ || (view->adopted_ && view->inTemplate_)) continue;
    if (view->laidOut_) {
      // A positioner lays its items out in the order of its child items, which z does not affect.
      // Chaining each frame after the one before puts that order right.
      if (previousInLayout) view->frame_->stackAfter(previousInLayout);
      previousInLayout = view->frame_;
    } else {
      view->frame_->setZ(place);
    }
  }
}

void QtNodeView::SyncTransform(Node& node) {
  Vec3 p = node.LocalPosition();
  QPointF origin;
  if (adopted_) {
    origin = QPointF(frame_->width() / 2, frame_->height() / 2);
    if (inTemplate_) {
      // Only the distance moved since adoption is added, with y turned over. A node that goes from
      // (-140, 60) to (-130, 50) shifts its item 10 to the right and 10 down.
      frame_->setPosition(adoptedItemPos_ + QPointF(p.x - adoptedNodePos_.x, adoptedNodePos_.y - p.y));
    } else {
      // Here the parent item's origin is the parent node's centre, but setPosition places the top
      // left corner. Half the size is taken off, so an item of 100 by 40 at (0, 0) goes to (-50,
      // -20).
      frame_->setPosition(QPointF(p.x, -p.y) - origin);
    }
  } else if (laidOut_) {
    origin = QPointF(frame_->width() / 2, frame_->height() / 2);  // the layout owns the position
  } else {
    // A root stands on the canvas, whose origin is its top left corner, so half the canvas is
    // added to bring node position (0, 0) to the middle.
    QPointF base =
        node.Parent() ? QPointF() : QPointF(QtViewFactory::kCanvasWidth / 2, QtViewFactory::kCanvasHeight / 2);
    frame_->setPosition(base + QPointF(p.x, -p.y));
  }
  ApplyTransformMatrix(node.LocalScale(), node.LocalEulerAngles(), origin);
}

void QtNodeView::ApplyTransformMatrix(Vec3 scale, Vec3 degrees, QPointF origin) {
  if (!transform_) {
    // A node that was never scaled or turned needs no transform object. Once made, it stays and is
    // set back to the identity when the node returns to it.
    if (scale == Vec3::One() && degrees == Vec3{}) return;
    transform_ = new NodeTransform(frame_);
    transform_->appendToItem(frame_);
  }
  transform_->Set(scale, degrees, origin);
}

QSizeF QtNodeView::ContentItemSize(const Node& node) const {
  Vec2 size = node.Size();
  // Both sides must be set for the node's size to count: a sprite with size (100, 0) is shown at
  // its natural size, brought to canvas units by the art scale.
  if (size.x > 0 && size.y > 0) return {size.x, size.y};
  if (contentKind_ == kKindSprite) {
    QSizeF natural = static_cast<SpriteItem*>(content_.data())->NaturalSize();
    return natural / QtViewFactory::kArtScale;
  }
  return {size.x, size.y};
}

void QtNodeView::SyncSize(Node& node) {
  Vec2 size = node.Size();
  if (flickable_) {
    // A side left at zero stays as the template has it, and an equal value is not written, because
    // a write would end a binding on that property.
    if (size.x > 0 && flickable_->property("contentWidth").toReal() != size.x)
      flickable_->setProperty("contentWidth", size.x);
    if (size.y > 0 && flickable_->property("contentHeight").toReal() != size.y)
      flickable_->setProperty("contentHeight", size.y);
  } else if (adopted_) {
    if (size.x > 0 && size.y > 0 && size != adoptedSize_) {
      adoptedSize_ = size;
      frame_->setSize(QSizeF(size.x, size.y));
    }
  } else if (!content_) {
    // An empty node in a layout still takes up room there, as a spacer does. Outside a layout an
    // empty node's frame keeps no size.
    if (laidOut_) frame_->setSize(QSizeF(size.x, size.y));
  } else {
    if (contentKind_ == kKindLabel || contentKind_ == kKindTemplate) {
      // Labels and templates size themselves unless the node says otherwise. Setting a size
      // drops the template's own binding, so only a real change is written.
      if (size.x > 0 && content_->width() != size.x)
        content_->setWidth(size.x);
      else if (size.x <= 0 && contentKind_ == kKindLabel)
        content_->resetWidth();
      if (size.y > 0 && content_->height() != size.y)
        content_->setHeight(size.y);
      else if (size.y <= 0 && contentKind_ == kKindLabel)
        content_->resetHeight();
      if (contentKind_ == kKindLabel) content_->setProperty("verticalAlignment", Qt::AlignVCenter);
    } else {
      content_->setSize(ContentItemSize(node));
    }
  }
}

void QtNodeView::SyncColor(Node& node) {
  Color tint = node.Tint();
  if (adopted_ || frameIsContent_) {
    // One item is both frame and visual here, so the two alphas are multiplied: 0.5 and 0.5 give
    // 0.25. An adopted item's colours stay the template's own.
    frame_->setOpacity(tint.a * node.GroupAlpha());
    if (adopted_) return;
  } else {
    // Group alpha multiplies down the tree through the frame; own alpha stays with the visual.
    frame_->setOpacity(node.GroupAlpha());
    if (content_) content_->setOpacity(tint.a);
  }
  if (!content_) return;
  QColor rgb = QColor::fromRgbF(tint.r, tint.g, tint.b);
  if (contentKind_ == kKindSprite) static_cast<SpriteItem*>(content_.data())->SetTint(rgb);
  if (contentKind_ == kKindLabel) content_->setProperty("color", rgb);
  if (const auto* rect = std::get_if<RectVisual>(&node.GetVisual())) {
    // The tint scales the fill and the border channel by channel, so red 0.8 under a tint of 0.5
    // becomes 0.4. Alpha is left alone because the tint's alpha has already gone into the opacity.
    auto times = [&tint](Color c) { return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a}; };
    content_->setProperty("color", ToQColor(times(rect->fill)));
    if (QObject* border = content_->property("border").value<QObject*>()) {
      border->setProperty("color", ToQColor(times(rect->border)));
    }
  }
}

void QtNodeView::SyncProperties(Node& node) {
  QQuickItem* target = PropertyTarget();
  if (!target) return;
  // Only a template's items are expected to know every property their widgets set.
  bool fromTemplate = adopted_ || contentKind_ == kKindTemplate;
  for (const auto& [name, value] : node.Properties()) {
    // written_ holds the last value sent for each name, so an unchanged value is not sent again
    // and does not undo what the item has since changed itself, such as a position the user
    // scrolled to.
    auto written = std::find_if(written_.begin(), written_.end(), [&](const auto& w) { return w.first == name; });
    if (written != written_.end() && written->second == value) continue;
    if (name == "normalizedPosition" && target->inherits("QQuickFlickable")) {
      ScrollTo(node, *target, value);
    } else if (HasProperty(target, name.c_str())) {
      target->setProperty(name.c_str(), ToVariant(value));
    } else if (fromTemplate && written == written_.end()) {
      views_.GetWorld().GetLog().Warning("node " + node.Name() + " has no property " + name + " to set");
    }
    // Recorded even when the item has no such property, which is why the warning above appears
    // once for each name and not at every sync.
    if (written == written_.end())
      written_.emplace_back(name, value);
    else
      written->second = value;
  }
}

void QtNodeView::ScrollTo(Node& node, QQuickItem& flickable, const Value& value) {
  const auto* position = std::get_if<double>(&value);
  const auto* scroll = node.GetComponent<ScrollView>();
  if (!position || !scroll) return;
  bool vertical = scroll->Vertical();
  qreal range = flickable.property(vertical ? "contentHeight" : "contentWidth").toReal() -
                (vertical ? flickable.height() : flickable.width());
  // Position 1 is the start, top or left, and 0 is the end. With content of 1000 in a view of 400
  // the range is 600, so 0.25 scrolls to 450. Content that fits has no range and is not moved.
  if (range > 0) flickable.setProperty(vertical ? "contentY" : "contentX", (1 - *position) * range);
}

void QtNodeView::SyncInput(Node& node) {
  // A template that answers taps itself needs no area for a button or toggle, but dragging and
  // blocking input still call for one.
  bool taps = !tapsByTemplate_ && (node.GetComponent<Button>() || node.GetComponent<Toggle>());
  bool wanted = taps || node.GetComponent<Draggable>() || node.BlocksInput();
  if (!wanted) {
    delete pointerArea_.data();
    return;
  }
  if (!pointerArea_) {
    pointerArea_ = new PointerArea(views_, node.GetRef(), frame_);
    // On an adopted item the area lies over the template's parts but just below the host of
    // code-made children, which can still take the press.
    pointerArea_->setZ(adopted_ ? kChildHostZ - 1 : kPointerAreaZ);
  }
  // A disabled button lets the press fall through to what lies beneath, as a template's would.
  bool enabled = true;
  // An area that also drags or blocks must go on catching the pointer, so it stays enabled even
  // when its button is not interactable.
  if (taps && !node.BlocksInput() && !node.GetComponent<Draggable>()) {
    const auto* button = node.GetComponent<Button>();
    const auto* toggle = node.GetComponent<Toggle>();
    enabled = (!button || button->Interactable()) && (!toggle || toggle->Interactable());
  }
  pointerArea_->setEnabled(enabled);
  // The rectangle is in the frame's coordinates. A sized frame starts at its corner, while content
  // is centred on the origin. A node with neither uses its own size, so 100 by 60 gives a corner
  // at (-50, -30).
  QRectF area = HasSize()  ? QRectF(0, 0, frame_->width(), frame_->height())
                : content_ ? QRectF(content_->position(), content_->size())
                           : QRectF(-node.Size().x / 2, -node.Size().y / 2, node.Size().x, node.Size().y);
  // Reaching the canvas in one direction is enough to grow the area in both. A mask of exactly the
  // canvas size ends up three canvases wide and three high.
  if (node.BlocksInput() &&
      (area.width() >= QtViewFactory::kCanvasWidth || area.height() >= QtViewFactory::kCanvasHeight)) {
    // A full-screen mask also covers the felt that a wide or tall window shows beyond the canvas.
    area.adjust(-QtViewFactory::kCanvasWidth, -QtViewFactory::kCanvasHeight, QtViewFactory::kCanvasWidth,
                QtViewFactory::kCanvasHeight);
  }
  pointerArea_->setPosition(area.topLeft());
  pointerArea_->setSize(area.size());
}

Vec2 QtNodeView::ContentSize(const Node& node) const {
  QQuickItem* item = adopted_ ? frame_.data() : content_.data();
  if (!item) return node.Size();
  // A sprite reports the size of its picture in canvas units, not the size it is drawn at; a text
  // below likewise reports what its words take up and not its box.
  if (contentKind_ == kKindSprite) {
    QSizeF natural = static_cast<SpriteItem*>(item)->NaturalSize() / QtViewFactory::kArtScale;
    return {static_cast<float>(natural.width()), static_cast<float>(natural.height())};
  }
  bool text = contentKind_ == kKindLabel || (adopted_ && std::holds_alternative<LabelVisual>(node.GetVisual()));
  if (text && HasProperty(item, "contentWidth")) {
    return {item->property("contentWidth").toFloat(), item->property("contentHeight").toFloat()};
  }
  return {static_cast<float>(item->width()), static_cast<float>(item->height())};
}

Value QtNodeView::ReadProperty(const std::string& name) const {
  QQuickItem* target = PropertyTarget();
  // Reads the live item and not written_, so changes made by the template or the user are seen. A
  // missing item or property gives an empty value.
  if (!target || !HasProperty(target, name.c_str())) return std::monostate{};
  return FromVariant(target->property(name.c_str()));
}

}  // namespace baize::engine
