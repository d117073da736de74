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

// A spin spends a free ticket while one is held, else an earned one, else nothing; the counts are
// stored every time, and spending starts from what was stored, not from counts never read.
TEST(SlotMachineTickets, ASpinSpendsFreeTicketsFirstAndStoresTheCountsEveryTime) {
  struct Case {
    int free, ads;
    int freeAfter, adsAfter;
  };
  const Case cases[] = {{1, 2, 0, 2}, {0, 2, 0, 1}, {0, 1, 0, 0}, {30, 3, 29, 3}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.free) + ", " + std::to_string(c.ads));
    testing::TestWorld world;
    // A fresh install has neither key: the spin stores both all the same.
    if (c.free + c.ads > 0) {
      world->Prefs().SetInt(SlotMachineTicketStore::FreeTicketKey(), c.free);
      world->Prefs().SetInt(SlotMachineTicketStore::AdsTicketKey(), c.ads);
    }
    SlotMachineTicketStore::DecreaseTicket();
    EXPECT_TRUE(world->Prefs().HasKey(SlotMachineTicketStore::FreeTicketKey()));
    EXPECT_TRUE(world->Prefs().HasKey(SlotMachineTicketStore::AdsTicketKey()));
    EXPECT_EQ(world->Prefs().GetInt(SlotMachineTicketStore::FreeTicketKey(), -1), c.freeAfter);
    EXPECT_EQ(world->Prefs().GetInt(SlotMachineTicketStore::AdsTicketKey(), -1), c.adsAfter);
  }
}

}  // namespace
}  // namespace baize
