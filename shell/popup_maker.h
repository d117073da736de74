// The one way popups and panels are made from the look's stored templates: under a canvas (a
// named node of the scene), filling it, at scale 1, active or not as asked.
#pragma once

#include <string_view>

#include "engine/node.h"

namespace baize::Utility {

// The scene's node of that name; a canvas that the scene lacks is made in the top layer, the
// size of the whole canvas, so that a panel always has somewhere to go.
engine::Node& FindCanvas(std::string_view canvasName);

// A copy of the template at templatePath under the canvas of that name (under the top layer
// when the name is empty), stretched to it, at its centre, scale 1.
engine::Node& CreateInstance(std::string_view templatePath, std::string_view canvasName, bool willActive);

enum class PartKind { Plain, Button, Slider };

// A named part of a panel made from a template. Drawn, a missing part is an error, as Require
// reports it. Without a renderer a template has no parts, so a stand-in of that kind is made
// and the panel's logic runs as it does on screen: in a table's test, say.
engine::Node& TemplatePart(engine::Node& root, std::string_view name, PartKind kind = PartKind::Plain);

// Always a new, active copy of the sample under parent, at the scale source's local scale.
engine::Node& CreateObject(const engine::Node& sample, engine::Node& parent, const engine::Node& scaleSource,
                           bool& isNewObject);

}  // namespace baize::Utility
