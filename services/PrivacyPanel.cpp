/*
 * Remembers consent in the preference "PrivacyPolicy": start() deactivates the panel's own object
 * when it reads 1, and a missing key reads 0, which leaves the panel up. Accepting stores the 1
 * without touching the open panel.
 */
#include "services/PrivacyPanel.h"

#include "engine/core/Reflection.h"
#include "engine/platform/PreferenceStore.h"
#include "services/ParentalGate.h"
#include "services/ServiceLinks.h"

void PrivacyPanel::start() {
  if (engine::prefs().getInt("PrivacyPolicy", 0) == 1) gameObject().setActive(false);
}

void PrivacyPanel::visitWebsite() { ParentalGate::openAddress(services::privacyPolicyAddress()); }

void PrivacyPanel::acceptOurPrivacyPolicy() { engine::prefs().setInt("PrivacyPolicy", 1); }

void PrivacyPanel::reflect(engine::TypeInfo<PrivacyPanel>& t) {
  t.method("VisitWebsite", &PrivacyPanel::visitWebsite)
      .method("AcceptOurPrivacyPolicy", &PrivacyPanel::acceptOurPrivacyPolicy);
}

TOVENDALE_COMPONENT_NAMED(PrivacyPanel, "PrivacyPanel_Kiv");
