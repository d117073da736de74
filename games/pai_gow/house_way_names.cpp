#include "games/pai_gow/house_way_names.h"

#include <array>
#include <string_view>

namespace baize {

namespace {

constexpr std::array<std::string_view, kHouseWayCount> kCasinoNames = {
    "Canterbury Park", "Foxwoods",    "British Columbia", "Great Britain", "Santa Ana Star",
    "Canterbury",      "Four Queens", "Golden Nugget",    "MGM Grand",     "Canterbury",
};

constexpr std::string_view kUnknownName = "Minesota";

constexpr std::array<std::string_view, kHouseWayCount> kShortNames = {
    "Minesota",      "Foxwoods",     "British Columbia", "Great Britain", "New Mexico",
    "Atlantic City", "Las Vegas v1", "Las Vegas v2",     "Las Vegas v3",  "Las Vegas v4",
};

constexpr std::array<std::string_view, kHouseWayCount> kDetailedNames = {
    "casinos in Minesota",
    "casinos in Foxwoods",
    "casinos in British Columbia, Canada",
    "casinos in Great Britain",
    "casinos in New Mexico",
    "casinos in Atlantic City",
    "casinos in Las Vegas version 1",
    "casinos in Las Vegas version 2",
    "casinos in Las Vegas version 3",
    "casinos in Las Vegas version 4",
};

constexpr std::array<std::string_view, kHouseWayCount> kCloudDetailedNames = {
    "Canterbury Park casino in Shakopee, Minnesota",
    "Foxwoods casinos in Connecticut",
    "casinos in British Columbia, Canada",
    "casinos in Great Britain",
    "Santa Ana Star casino in New Mexico",
    "Harborlight Plaza in Atlantic City",
    "Four Queens casino in Las Vegas",
    "Golden Nugget casino in Las Vegas",
    "MGM Grand casino in Las Vegas",
    "Flamingo Tallwick casino in Las Vegas",
};

bool Known(int type) { return type >= 0 && type < kHouseWayCount; }

}  // namespace

std::string GetHouseWayName(PaiGowAiType type) {
  const int index = static_cast<int>(type);
  return std::string(Known(index) ? kCasinoNames[static_cast<size_t>(index)] : kCasinoNames.back());
}

std::string HouseWayShortName(int type) {
  return std::string(Known(type) ? kShortNames[static_cast<size_t>(type)] : kUnknownName);
}

std::string HouseWayDetailedName(int type, bool cloudNamesOn) {
  if (!Known(type)) return std::string(kUnknownName);
  return std::string((cloudNamesOn ? kCloudDetailedNames : kDetailedNames)[static_cast<size_t>(type)]);
}

std::string HouseWayDescription(PaiGowAiType) { return {}; }

}  // namespace baize
