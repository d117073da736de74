/*
 * Does the free-chip grant for the BoardServer template, whose header needs no bus includes.
 */
#include "games/dice_and_machines/board_server.h"

#include "engine/world.h"
#include "shell/messenger_define.h"

namespace baize {

// The grant precedes the broadcast, so listeners hear only after it was made.
void BoardServerBase::GrantAndAnnounce(const Money& amount) {
  GrantFreeChips(amount);
  GetWorld().Bus().Broadcast(MessengerDefine::RequestGetMoneyAfterWatchAds);
}

}  // namespace baize
