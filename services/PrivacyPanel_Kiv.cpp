/*
 * Shows its object until the policy is accepted. The choice lives in the same "PrivacyPolicy"
 * preference that PrivacyPanel reads, so accepting in one counts for both.
 */
#include "services/PrivacyPanel_Kiv.h"

#include "engine/core/Reflection.h"
#include "engine/platform/PreferenceStore.h"
#include "services/ParentalGate.h"
#include "services/ServiceLinks.h"

void PrivacyPanel_Kiv::start() {
  if (engine::prefs().getInt("PrivacyPolicy", 0) == 1) gameObject().setActive(false);
}

void PrivacyPanel_Kiv::VisitWebsite() {
  ParentalGate::openAddress(services::privacyPolicyAddress());
}

// This only stores the choice; hiding is left to start().
void PrivacyPanel_Kiv::AcceptOurPrivacyPolicy() { engine::prefs().setInt("PrivacyPolicy", 1); }

void PrivacyPanel_Kiv::reflect(engine::TypeInfo<PrivacyPanel_Kiv>& t) {
  t.method("VisitWebsite", &PrivacyPanel_Kiv::VisitWebsite)
      .method("AcceptOurPrivacyPolicy", &PrivacyPanel_Kiv::AcceptOurPrivacyPolicy);
}

TOVENDALE_COMPONENT(PrivacyPanel_Kiv);
