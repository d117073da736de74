// Shows a page's rows in a pool of StatInfoItem rows, top to bottom, for both panels.
#pragma once

#include "stats/node_pool.h"
#include "stats/stat_page.h"

namespace baize::StatPage {

// rowWidth: the rows' width on this panel.
void ShowRows(NodePool& rows, const Page& page, int rowWidth);

}  // namespace baize::StatPage
