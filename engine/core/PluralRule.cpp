/*
 * Turns the text of a plural rule into a tree of nodes and evaluates that tree for a count.
 * parse() cuts the number of forms and the expression out of the header, then Parser descends by
 * precedence from choice() through binary() to unary(), which returns to choice() inside
 * parentheses. Syntax errors travel as exceptions within the parser and leave parse() as an error
 * text. formFor() then walks the finished tree without changing it.
 */
#include "engine/core/PluralRule.h"

#include <cctype>
#include <stdexcept>
#include <vector>

namespace engine {

// An expression tree of the C subset catalogues use: n, numbers, ! * / % + - < > <= >= ==
// != && || ?: and parentheses.
struct PluralRule::Node {
  enum class Op { Number, N, Not, Binary, Choice } op = Op::Number;
  unsigned long value = 0;
  std::string binary;
  // Not uses a alone, Binary uses a and b, and Choice uses a as the condition with b and c as its
  // two branches.
  std::unique_ptr<Node> a, b, c;

  // Arithmetic is unsigned, so a difference below zero wraps to a huge number instead of going
  // negative. Comparisons and logic yield 0 or 1, so a bare condition such as n != 1 can itself be
  // the form index.
  unsigned long eval(unsigned long n) const {
    switch (op) {
      case Op::Number: return value;
      case Op::N: return n;
      case Op::Not: return !a->eval(n);
      case Op::Choice: return a->eval(n) ? b->eval(n) : c->eval(n);
      case Op::Binary: break;
    }
    unsigned long x = a->eval(n);
    // && and || return before the right side is evaluated when the left side already decides, so b
    // is evaluated up front only for the operators below.
    if (binary == "&&") return x && b->eval(n);
    if (binary == "||") return x || b->eval(n);
    unsigned long y = b->eval(n);
    if (binary == "*") return x * y;
    if (binary == "/") return y ? x / y : 0;  // a broken rule must not end the game
    if (binary == "%") return y ? x % y : 0;
    if (binary == "+") return x + y;
    if (binary == "-") return x - y;
    if (binary == "<") return x < y;
    if (binary == ">") return x > y;
    if (binary == "<=") return x <= y;
    if (binary == ">=") return x >= y;
    if (binary == "==") return x == y;
    return x != y;
  }
};

namespace {

using Node = std::unique_ptr<PluralRule::Node>;
constexpr int kMaxDepth = 64;  // deeper nesting is not a plural rule anyone writes

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Node expression() {
    Node node = choice(0);
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] != ';') fail("unexpected '" + std::string(1, text_[pos_]) + "'");
    return node;
  }

 private:
  // Binary operators from the loosest to the tightest binding.
  inline static const std::vector<std::vector<std::string>> kLevels = {
      {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

  // Both branches parse as whole choices, so a chain groups to the right: in "n==1 ? 0 : n==2 ? 1
  // : 2" the second test belongs to the first one's else branch. Each link adds a level of depth,
  // as parentheses and "!" do.
  Node choice(int depth) {
    if (depth > kMaxDepth) fail("nested too deep");
    Node condition = binary(0, depth);
    if (!accept("?")) return condition;
    auto node = std::make_unique<PluralRule::Node>();
    node->op = PluralRule::Node::Op::Choice;
    node->a = std::move(condition);
    node->b = choice(depth + 1);
    if (!accept(":")) fail("'?' without ':'");
    node->c = choice(depth + 1);
    return node;
  }

  // Each level parses its operands one level tighter, so in "n%10>=2" the % is grouped before >=
  // sees it. The depth passes through unchanged because the recursion here ends after the last
  // level of kLevels.
  Node binary(size_t level, int depth) {
    if (level == kLevels.size()) return unary(depth);
    Node left = binary(level + 1, depth);
    for (;;) {
      const std::string* matched = nullptr;
      for (const std::string& op : kLevels[level])
        if (!matched && accept(op)) matched = &op;
      if (!matched) return left;
      auto node = std::make_unique<PluralRule::Node>();
      node->op = PluralRule::Node::Op::Binary;
      node->binary = *matched;
      node->a = std::move(left);
      node->b = binary(level + 1, depth);
      // What has been read so far becomes the left operand of the next operator, so equal
      // operators group to the left: 10-3-2 is (10-3)-2 = 5.
      left = std::move(node);
    }
  }

  Node unary(int depth) {
    if (depth > kMaxDepth) fail("nested too deep");
    // A new node is Number 0, which is what the digit loop below builds on. Parentheses return the
    // inner tree and drop this node, since grouping needs none.
    auto node = std::make_unique<PluralRule::Node>();
    if (accept("!")) {
      node->op = PluralRule::Node::Op::Not;
      node->a = unary(depth + 1);
      return node;
    }
    if (accept("(")) {
      Node inner = choice(depth + 1);
      if (!accept(")")) fail("'(' without ')'");
      return inner;
    }
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == 'n') {
      ++pos_;
      node->op = PluralRule::Node::Op::N;
      return node;
    }
    if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_]))) fail("a number or n expected");
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])))
      node->value = node->value * 10 + static_cast<unsigned long>(text_[pos_++] - '0');
    return node;
  }

  // Consumes `op` if it comes next. Leading spaces are skipped even on refusal, which lets callers
  // try one operator after another from the same place.
  bool accept(std::string_view op) {
    skipSpace();
    if (text_.substr(pos_, op.size()) != op) return false;
    // "!" is not the start of "!=", nor "<" of "<=".
    if (op.size() == 1 && pos_ + 1 < text_.size() && text_[pos_ + 1] == '=' &&
        std::string_view("!<>=").find(op[0]) != std::string_view::npos)
      return false;
    pos_ += op.size();
    return true;
  }

  void skipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }

  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error(what + " at column " + std::to_string(pos_ + 1));
  }

  std::string_view text_;
  size_t pos_ = 0;
};

// The text between `key` and the next ';', or an empty view when the key is absent. Searching for
// "plural=" does not stop at "nplurals=", because there an 's' stands before the '='.
std::string_view valueAfter(std::string_view header, std::string_view key) {
  size_t at = header.find(key);
  if (at == std::string_view::npos) return {};
  std::string_view rest = header.substr(at + key.size());
  return rest.substr(0, rest.find(';'));
}

}  // namespace

PluralRule::PluralRule() : root_(std::make_unique<Node>()) {
  // n != 1
  root_->op = Node::Op::Binary;
  root_->binary = "!=";
  root_->a = std::make_unique<Node>();
  root_->a->op = Node::Op::N;
  // This node keeps the default op, Number, so only its value has to be set.
  root_->b = std::make_unique<Node>();
  root_->b->value = 1;
}

// The destructor and moves are defined here because unique_ptr needs the complete Node to delete
// it, and the header only declares it. A moved-from rule has no tree, so formFor() must not be
// called on it.
PluralRule::~PluralRule() = default;
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;

std::optional<PluralRule> PluralRule::parse(std::string_view header, std::string& error) {
  std::string_view count = valueAfter(header, "nplurals=");
  std::string_view expression = valueAfter(header, "plural=");
  unsigned long forms = 0;
  for (char c : count) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    // A stray character resets the count, so "3x" ends as 0 and is refused below rather than read
    // as 3. A missing nplurals= also leaves 0.
    if (!std::isdigit(static_cast<unsigned char>(c))) forms = 0;
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    forms = forms * 10 + static_cast<unsigned long>(c - '0');
  }
  if (forms < 1 || forms > 16) {
    error = "nplurals is not a count of 1 to 16";
    return std::nullopt;
  }
  if (expression.find_first_not_of(" \t") == std::string_view::npos) {
    error = "no plural= expression";
    return std::nullopt;
  }
  try {
    PluralRule rule;
    // Replaces the default tree. If the parser throws, `rule` is discarded and the caller gets
    // only the error.
    rule.root_ = Parser(expression).expression();
    rule.forms_ = forms;
    return rule;
  } catch (const std::exception& e) {
    error = std::string("plural= ") + e.what();
    return std::nullopt;
  }
}

unsigned long PluralRule::formFor(unsigned long n) const {
  unsigned long form = root_->eval(n);
  // An expression may yield an index the catalogue has no form for; with 3 forms, a result of 5
  // becomes form 0.
  return form < forms_ ? form : 0;
}

}  // namespace engine
