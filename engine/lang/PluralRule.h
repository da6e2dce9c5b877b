// A language's plural rule as its catalogue's "Plural-Forms" header writes it
// ("nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : ...);"), parsed once and
// evaluated for each count: the C expression subset gettext defines (n, whole
// numbers, ! * / % + - < <= > >= == != && || ?: and parentheses).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ss::lang {

class PluralRule {
 public:
  // English's rule: one form for 1, another for everything else.
  PluralRule();
  // Parses a Plural-Forms value; nullopt when it is malformed (unknown
  // tokens, unbalanced parentheses, nplurals outside 1..6).
  static std::optional<PluralRule> parse(std::string_view header);

  int forms() const { return forms_; }
  // The form for a count, always within [0, forms()).
  int formFor(uint64_t n) const;

  // One step of the compiled expression (public for the parser).
  struct Node {
    enum class Op : uint8_t { Num, N, Not, Mul, Div, Mod, Add, Sub, Lt, Le, Gt, Ge, Eq, Ne, And, Or, Pick };
    Op op = Op::Num;
    uint64_t value = 0;
    int a = -1, b = -1, c = -1;  // operand nodes
  };

 private:
  uint64_t eval(int node, uint64_t n) const;

  int forms_ = 2;
  std::vector<Node> nodes_;
  int root_ = -1;
};

}  // namespace ss::lang
