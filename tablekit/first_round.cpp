/*
 * Starts loading an interstitial when there is an ads manager, and logs the round start
 * regardless.
 */
#include "tablekit/first_round.h"

#include "online/ads_manager.h"
#include "online/anal_manager.h"

namespace baize {

void OpenFirstRound() {
  if (AdsManager* ads = AdsManager::GetInstancce()) ads->LoadInterstitialAds(AdsManager::AdProvider::AUTO);
  AnalManager::GetInstance().LogRoundStart();
}

}  // namespace baize
