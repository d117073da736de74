// What a node draws. The renderer turns each kind into one item of the window.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/math.h"

namespace baize::engine {

// A plain value handed to a template's property or read back from it.
using Value = std::variant<std::monostate, bool, int64_t, double, std::string>;

enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial360 };
enum class TextAlign : uint8_t { Left, Center, Right };
enum class FontFace : uint8_t { Ui, Money, Title };

// Nothing of its own: a group for its children.
struct EmptyVisual {};

// An image found by resource path.
struct SpriteVisual {
  std::string path;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
  bool preserveAspect = true;
};

// A label. Rich text understands <b>, <size=N> and <color=#rrggbb[aa]> or a colour's name;
// plain text (from a person or the cloud) is never read as markup.
struct LabelVisual {
  std::string text;
  bool rich = false;
  float fontSize = 36;
  FontFace face = FontFace::Ui;
  TextAlign align = TextAlign::Center;
  bool bold = false;
  bool wrap = false;
};

// A filled rounded rectangle.
struct RectVisual {
  Color fill = Color::Hex(0x0B1210);
  float radius = 0;
  Color border = Color{0, 0, 0, 0};
  float borderWidth = 0;
};

// A stored template of the look (a QML component), with its named parts adopted as child nodes.
struct TemplateVisual {
  std::string path;
};

using Visual = std::variant<EmptyVisual, SpriteVisual, LabelVisual, RectVisual, TemplateVisual>;

}  // namespace baize::engine
