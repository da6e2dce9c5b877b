// Reaches into a customer's running state, so that a test can set up the
// moment it wants to look at (a customer nearly out of patience, one already
// seated, an order of its choosing) without playing up to it.
#pragma once

#include <string>
#include <vector>

#include "customers/Customer.h"

namespace ss {

struct CustomerProbe {
  template <class C>
  static auto& name(C& c) {
    return c.name_;
  }
  // The drink she asked for, as an index into her drink templates; -1 none.
  template <class C>
  static auto& drink(C& c) {
    return c.drink_;
  }
  template <class C>
  static auto& drinkOnly(C& c) {
    return c.drinkOnly_;
  }
  template <class C>
  static auto& recipe(C& c) {
    return c.recipe_;
  }
  template <class C>
  static auto& productPicture(C& c) {
    return c.productPicture_;
  }
  template <class C>
  static auto& drinkPicture(C& c) {
    return c.drinkPicture_;
  }
  template <class C>
  static auto& recipeIcons(C& c) {
    return c.recipeIcons_;
  }
  template <class C>
  static auto& productServed(C& c) {
    return c.productServed_;
  }
  template <class C>
  static auto& drinkServed(C& c) {
    return c.drinkServed_;
  }
  template <class C>
  static auto& patienceLeft(C& c) {
    return c.patienceLeft_;
  }
  template <class C>
  static auto& madeAt(C& c) {
    return c.madeAt_;
  }
  template <class C>
  static auto& madeAtPosition(C& c) {
    return c.madeAtPosition_;
  }
  template <class C>
  static auto& seated(C& c) {
    return c.seated_;
  }
  template <class C>
  static auto& leaving(C& c) {
    return c.leaving_;
  }
  template <class C>
  static auto& mood(C& c) {
    return c.mood_;
  }
  // Her patience bar's tint, as her next step would set it.
  static void tintPatienceBar(Customer& c) { c.tintPatienceBar(); }
  // A wrong stack or drink: she leaves unpaid.
  static void sendAwayUnpaid(Customer& c) { c.sendAwayUnpaid(); }
};

}  // namespace ss
