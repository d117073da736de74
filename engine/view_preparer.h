// A renderer that can read templates and decode pictures ahead of their first use, while the app
// would otherwise only wait: making them later then costs only the making.
#pragma once

#include <string>
#include <vector>

namespace baize::engine {

class ViewPreparer {
 public:
  virtual ~ViewPreparer() = default;
  virtual void Prepare(const std::vector<std::string>& templates, const std::vector<std::string>& pictures) = 0;
  // Pictures decoded one at a time while nothing moves, after the look's templates: art that many
  // tables show, so that opening one decodes none of it.
  virtual void PrepareWhileStill(std::vector<std::string> pictures) = 0;
};

}  // namespace baize::engine
