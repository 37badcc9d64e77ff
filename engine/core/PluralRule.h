// PluralRule — the plural choice of a message catalogue: the C expression of n from a
// catalogue's "Plural-Forms" header ("nplurals=3; plural=(n==1 ? 0 : n%10>=2 && ...);"),
// parsed once and evaluated for each count.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PluralRule {
 public:
  // English's rule: form 0 for one, form 1 for any other count.
  PluralRule();
  ~PluralRule();
  PluralRule(PluralRule&&) noexcept;
  PluralRule& operator=(PluralRule&&) noexcept;

  // The rule of a "Plural-Forms" header value; none (with `error` set) when it does not parse.
  static std::optional<PluralRule> parse(std::string_view header, std::string& error);

  // The form for `n`, always below forms().
  unsigned long formFor(unsigned long n) const;
  unsigned long forms() const { return forms_; }

  struct Node;  // the parsed expression (internal)

 private:
  std::unique_ptr<Node> root_;
  unsigned long forms_ = 2;
};

}  // namespace engine
