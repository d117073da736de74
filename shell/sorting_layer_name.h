// SortingLayerName: the names of the three drawing layers, in drawing order, and the engine
// layer each stands for.
#pragma once

#include <string_view>

#include "engine/node.h"

namespace baize::SortingLayerName {

inline constexpr std::string_view defaultLayer = "Default";
inline constexpr std::string_view inGameUI = "InGameUI";
inline constexpr std::string_view topUI = "TopUI";

// A name that is none of the three draws with the table.
constexpr engine::Layer ToLayer(std::string_view name) {
  if (name == inGameUI) return engine::Layer::GameUi;
  if (name == topUI) return engine::Layer::TopUi;
  return engine::Layer::Table;
}

}  // namespace baize::SortingLayerName
