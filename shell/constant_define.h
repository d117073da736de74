// ConstantDefine: the language names and the pay-table row that means "no row won".
#pragma once

#include <string_view>

namespace baize::ConstantDefine {

inline constexpr std::string_view EnglishLanguageName = "English";
inline constexpr std::string_view VietnameseLanguageName = "Vietnamese";
// A payout panel asked to light this row lights none.
inline constexpr int PAYOUT_PANEL_LOSE_HAND_INDEX = -1;

}  // namespace baize::ConstantDefine
