// PrivacyPanel (content name "PrivacyPanel_Kiv") — the privacy panel: the policy page and the accept button; once
// accepted it stays hidden on later starts.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionFwd.h"

class PrivacyPanel : public engine::Behaviour {
 public:
  void start() override;
  void visitWebsite();
  void acceptOurPrivacyPolicy();

  static void reflect(engine::TypeInfo<PrivacyPanel>& t);
};
