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

}  // namespace baize::Utility
