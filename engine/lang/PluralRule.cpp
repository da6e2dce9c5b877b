/*
 * Turns the text of a Plural-Forms header into a small expression tree and runs that tree for a
 * count. PluralRule::parse cuts out the two fields, and Parser then appends nodes to the rule's
 * own vector, operands before the node that uses them, so the nodes refer to each other by index
 * and the last one added is the root. A negative index means failure and is passed straight up
 * through the parser's calls. Afterwards formFor walks the tree from root_ through eval without
 * changing it.
 */
#include "engine/lang/PluralRule.h"

#include <cctype>
#include <string>

namespace ss::lang {

namespace {

using Op = PluralRule::Node::Op;

// A recursive-descent parser over the expression, by C's precedence.
class Parser {
 public:
  Parser(std::string_view text, std::vector<PluralRule::Node>& nodes) : text_(text), nodes_(nodes) {}

  int expression() {
    if (++depth_ > 64) return -1;  // absurd nesting: refuse rather than recurse on
    int cond = binary(0);
    // The else branch is a whole expression again, so a chain nests to the right: "a ? 0 : b ? 1 :
    // 2" reads as "a ? 0 : (b ? 1 : 2)". Each link of the chain therefore counts towards the depth
    // limit.
    if (cond >= 0 && eat("?")) {
      int yes = expression();
      if (yes < 0 || !eat(":")) return -1;
      int no = expression();
      if (no < 0) return -1;
      cond = add({.op = Op::Pick, .a = cond, .b = yes, .c = no});
    }
    --depth_;
    return cond;
  }
  bool atEnd() {
    skipSpace();
    return pos_ == text_.size();
  }

 private:
  struct Level {
    std::string_view token;
    Op op;
  };
  // Lowest precedence first; within a level, the longer token first.
  static constexpr int kLevels = 6;
  static std::vector<Level> level(int i) {
    switch (i) {
      case 0: return {{"||", Op::Or}};
      case 1: return {{"&&", Op::And}};
      case 2: return {{"==", Op::Eq}, {"!=", Op::Ne}};
      case 3: return {{"<=", Op::Le}, {">=", Op::Ge}, {"<", Op::Lt}, {">", Op::Gt}};
      case 4: return {{"+", Op::Add}, {"-", Op::Sub}};
      default: return {{"*", Op::Mul}, {"/", Op::Div}, {"%", Op::Mod}};
    }
  }

  int binary(int lvl) {
    if (lvl == kLevels) return unary();
    int left = binary(lvl + 1);
    // Folding each new operand into left makes equal operators group from the left: 10 - 4 - 3
    // becomes (10 - 4) - 3 = 3.
    while (left >= 0) {
      bool matched = false;
      for (const Level& l : level(lvl)) {
        // "!=" must not be read as "!" and "<" must not swallow "<=".
        if (peek(l.token)) {
          pos_ += l.token.size();
          int right = binary(lvl + 1);
          if (right < 0) return -1;
          left = add({.op = l.op, .a = left, .b = right});
          matched = true;
          break;
        }
      }
      if (!matched) break;
    }
    return left;
  }

  int unary() {
    if (peek("!") && !peek("!=")) {
      ++pos_;
      int inner = unary();
      return inner < 0 ? -1 : add({.op = Op::Not, .a = inner});
    }
    if (eat("(")) {
      int inner = expression();
      return inner >= 0 && eat(")") ? inner : -1;
    }
    skipSpace();
    if (pos_ < text_.size() && text_[pos_] == 'n') {
      ++pos_;
      return add({.op = Op::N});
    }
    if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      uint64_t v = 0;
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
        // Tested before a digit is added, so the largest literal accepted is 10,000,000,009, far
        // below where 64 bits would overflow.
        if (v > 1'000'000'000) return -1;
        v = v * 10 + static_cast<uint64_t>(text_[pos_++] - '0');
      }
      return add({.op = Op::Num, .value = v});
    }
    return -1;
  }

  void skipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  bool peek(std::string_view token) {
    skipSpace();
    // At the end of the text this is an empty view, which equals no token, so callers need no
    // separate end test.
    return text_.substr(pos_, token.size()) == token;
  }
  bool eat(std::string_view token) {
    if (!peek(token)) return false;
    pos_ += token.size();
    return true;
  }
  int add(PluralRule::Node node) {
    // Indices stay valid when the vector grows and moves its nodes; pointers to them would not.
    nodes_.push_back(node);
    return static_cast<int>(nodes_.size()) - 1;
  }

  std::string_view text_;
  std::vector<PluralRule::Node>& nodes_;
  size_t pos_ = 0;
  int depth_ = 0;
};

// The text after "name=" up to the next ';' (or the end).
std::optional<std::string_view> field(std::string_view header, std::string_view name) {
  for (size_t at = header.find(name); at != std::string_view::npos; at = header.find(name, at + 1)) {
    // A match must begin a field: looking for "plural" first hits the middle of "nplurals", where
    // the letter before it rules it out.
    const bool starts = at == 0 || header[at - 1] == ' ' || header[at - 1] == ';';
    size_t eq = at + name.size();
    while (eq < header.size() && header[eq] == ' ') ++eq;
    if (!starts || eq >= header.size() || header[eq] != '=') continue;
    std::string_view rest = header.substr(eq + 1);
    return rest.substr(0, rest.find(';'));
  }
  return std::nullopt;
}

}  // namespace

PluralRule::PluralRule() {
  // n != 1
  nodes_ = {{.op = Node::Op::N}, {.op = Node::Op::Num, .value = 1}, {.op = Node::Op::Ne, .a = 0, .b = 1}};
  root_ = 2;
}

std::optional<PluralRule> PluralRule::parse(std::string_view header) {
  auto count = field(header, "nplurals");
  auto expr = field(header, "plural");
  if (!count || !expr) return std::nullopt;
  std::string digits(*count);
  while (!digits.empty() && digits.back() == ' ') digits.pop_back();
  while (!digits.empty() && digits.front() == ' ') digits.erase(digits.begin());
  // A single digit is required, so "10" is refused by its length and "0" by its value.
  if (digits.size() != 1 || digits[0] < '1' || digits[0] > '6') return std::nullopt;
  PluralRule rule;
  rule.forms_ = digits[0] - '0';
  rule.nodes_.clear();
  Parser parser(*expr, rule.nodes_);
  rule.root_ = parser.expression();
  // Text left over after a complete expression, such as the ")" in "n != 1)", makes the whole
  // header malformed.
  if (rule.root_ < 0 || !parser.atEnd()) return std::nullopt;
  return rule;
}

int PluralRule::formFor(uint64_t n) const {
  const uint64_t form = eval(root_, n);
  // Compared at full width before narrowing. With two forms and "plural=n", a count of 5 falls
  // back to form 0.
  return form < static_cast<uint64_t>(forms_) ? static_cast<int>(form) : 0;
}

uint64_t PluralRule::eval(int i, uint64_t n) const {
  const Node& x = nodes_[static_cast<size_t>(i)];
  // Operands are evaluated only when called, so && and || stop early and Pick runs just the branch
  // it chose.
  auto a = [&] { return eval(x.a, n); };
  auto b = [&] { return eval(x.b, n); };
  switch (x.op) {
    case Op::Num: return x.value;
    case Op::N: return n;
    case Op::Not: return a() == 0;
    case Op::Mul: return a() * b();
    case Op::Div: {
      // The divisor comes first, so that a zero gives 0 here and in Mod instead of undefined
      // behaviour.
      const uint64_t d = b();
      return d == 0 ? 0 : a() / d;
    }
    case Op::Mod: {
      const uint64_t d = b();
      return d == 0 ? 0 : a() % d;
    }
    case Op::Add: return a() + b();
    // Unsigned: n - 2 for a count of 1 wraps to a huge value, not to -1.
    case Op::Sub: return a() - b();
    case Op::Lt: return a() < b();
    case Op::Le: return a() <= b();
    case Op::Gt: return a() > b();
    case Op::Ge: return a() >= b();
    case Op::Eq: return a() == b();
    case Op::Ne: return a() != b();
    case Op::And: return a() != 0 && b() != 0;
    case Op::Or: return a() != 0 || b() != 0;
    case Op::Pick: return a() != 0 ? b() : eval(x.c, n);
  }
  return 0;
}

}  // namespace ss::lang
