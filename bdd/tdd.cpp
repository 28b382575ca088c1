#include "bdd/tdd.h"

#include <cstdlib>
#include <iostream>

#include "bdd/bddpp.h"

Tdd::Tdd(bddpp_manager* m, const bdd& f) : manager(m) {
  if (!manager) {
    std::cerr << "in Tdd::Tdd() : error: bdd manager not yet created !" << std::endl;
    return;
  }
  if (manager->Bdd_is_tautology(f)) {
    var = f;
    return;
  }
  var = manager->Bdd_if(f);
  then_tdd = std::make_unique<Tdd>(manager, manager->Bdd_then(f));
  else_tdd = std::make_unique<Tdd>(manager, manager->Bdd_else(f));
  dont_care_tdd =
      std::make_unique<Tdd>(manager, manager->Bdd_and(manager->Bdd_then(f), manager->Bdd_else(f)));
}

int Tdd::Bdd_implicants_loc(const bdd& path, int count, std::vector<bdd>& products) {
  if (!manager || !var.node()) return count;
  if (count < 0 || static_cast<size_t>(count) > products.size()) {
    count = static_cast<int>(products.size());
  }
  if (!then_tdd) {
    if (manager->Bdd_is_zero_tautologic(var)) return count;
    for (int i = 0; i < count; ++i) {
      bdd& product = products[static_cast<size_t>(i)];
      if (manager->Bdd_imply(product, path)) {
        product = path;
        return count;
      }
    }
    if (count >= bddpp_manager::Max_number_of_terms()) {
      std::cerr << "error in Tdd::Bdd_implicants_loc() " << std::endl;
      std::cerr << "excessive number of products ..." << std::endl;
      std::exit(1);
    }
    products.resize(static_cast<size_t>(count));
    products.push_back(path);
    return count + 1;
  }
  count = then_tdd->Bdd_implicants_loc(manager->Bdd_and(path, var), count, products);
  count =
      else_tdd->Bdd_implicants_loc(manager->Bdd_and(path, manager->Bdd_not(var)), count, products);
  return dont_care_tdd->Bdd_implicants_loc(path, count, products);
}

int Tdd::Bdd_prime_implicants(std::vector<bdd>& products) {
  products.clear();
  if (!manager) return 0;
  const int count = Bdd_implicants_loc(manager->Bdd_one(), 0, products);
  products.resize(static_cast<size_t>(count));
  // A product that implies an earlier one is not prime.
  for (size_t i = 0; i < products.size(); ++i) {
    for (size_t j = i + 1; j < products.size(); ++j) {
      if (manager->Bdd_imply(products[j], products[i])) products[j] = manager->Bdd_zero();
    }
  }
  manager->drop_false_products(products);
  return static_cast<int>(products.size());
}

void Tdd::Print_bdd_structure(std::ostream& os) const {
  Print_bdd_structure_loc(os, 0);
}

void Tdd::Print_bdd_structure_loc(std::ostream& os, int indent) const {
  if (!manager || !var.node()) return;
  const std::string blanks(static_cast<size_t>(indent > 0 ? indent : 0), ' ');
  const std::string name = manager->Name_var_by_bdd(var);
  if (!then_tdd) {
    os << blanks << name << std::endl;
    return;
  }
  os << blanks << "if " << name << std::endl;
  then_tdd->Print_bdd_structure_loc(os, indent + 2);
  os << blanks << "else if !" << name << std::endl;
  else_tdd->Print_bdd_structure_loc(os, indent + 2);
  os << blanks << "dont care " << name << std::endl;
  dont_care_tdd->Print_bdd_structure_loc(os, indent + 2);
}
