// Text from a person (a user name, an e-mail address, a nickname) as one name of a cloud path.
// Every text, the empty one, "..", "a/b" and "a%2Fb" included, becomes exactly one non-empty name
// of letters, digits, '_', '-', '%' and a leading '~', and different texts never share a name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace baize::PathSegment {

std::string Encode(std::string_view text);
// Nothing for a name that Encode does not make.
std::optional<std::string> Decode(std::string_view name);

}  // namespace baize::PathSegment
