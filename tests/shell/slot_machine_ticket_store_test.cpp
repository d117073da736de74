// The daily tickets as stored: counts from a player's file, however broken, add up without
// overflowing, and a gift on top of a full count keeps it full.
#include "shell/slot_machine_ticket_store.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/test_world.h"

namespace baize {
namespace {

TEST(SlotMachineTickets, StoredCountsAtEitherEndOfTheRangeAddUpWithoutOverflowing) {
  struct Case {
    int free;
    int ads;
    int count;
    int afterAGift;
  };
  const Case cases[] = {
      {12, 3, 15, 16}, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {INT_MAX, 0, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, 0, 1},
      {-5, 7, 7, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.free) + " + " + std::to_string(c.ads));
    testing::TestWorld world;
    world->Prefs().SetInt(SlotMachineTicketStore::FreeTicketKey(), c.free);
    world->Prefs().SetInt(SlotMachineTicketStore::AdsTicketKey(), c.ads);
    EXPECT_EQ(SlotMachineTicketStore::GetTicketCount(), c.count);
    SlotMachineTicketStore::IncreaseTicket(1, true);
    EXPECT_EQ(SlotMachineTicketStore::GetTicketCount(), c.afterAGift);
  }
}

}  // namespace
}  // namespace baize
