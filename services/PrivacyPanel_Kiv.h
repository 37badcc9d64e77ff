// PrivacyPanel_Kiv — the privacy panel: the policy page and the accept button; once
// accepted it stays hidden on later starts.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class PrivacyPanel_Kiv : public engine::Behaviour {
 public:
  void start() override;
  void VisitWebsite();
  void AcceptOurPrivacyPolicy();

  static void reflect(engine::TypeInfo<PrivacyPanel_Kiv>& t);
};
