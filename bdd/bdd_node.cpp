#include "bdd/bdd_node.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bdd/bddpp.h"
#include "bdd/detail/bdd_node_pool.h"
#include "bdd/detail/bdd_order_index.h"

// Every node of a large graph pays for each byte here.
static_assert(sizeof(void*) != 8 || sizeof(bdd_node) <= 56, "bdd_node grew");

g_longlong bdd_node_signature(long var, int else_link_type, const bdd_node* then_node,
                              const bdd_node* else_node) {
  if (var < 0) return g_longlong(var);
  // var << 20 within a signed 32-bit word, the bits beyond bit 31 lost.
  const int32_t word = static_cast<int32_t>(static_cast<uint32_t>(var) << 20);
  g_longlong s(static_cast<long>(word));
  s = s | static_cast<unsigned long>(static_cast<uint32_t>(then_node->global_id));
  s.lshift(20);
  s = s | static_cast<unsigned long>(static_cast<uint32_t>(else_node->global_id));
  s.lshift(1);
  if (else_link_type == 1) s = s | 1UL;
  return s;
}

bdd_node::bdd_node(bddpp_manager* manager, long global_id, long var_id, int ref_count,
                   int else_link_type, bdd_node* then_node, bdd_node* else_node)
    : then_node(then_node),
      else_node(else_node),
      manager(manager),
      var_id(static_cast<int32_t>(var_id)),
      else_link_type(static_cast<int16_t>(else_link_type)),
      global_id(static_cast<int32_t>(global_id)),
      ref_count(ref_count) {
  if (var_id >= 0 && manager) manager->Map_integrate(this);
}

void* bdd_node::operator new(std::size_t size) {
  return bdd_node_pool::take(size);
}

void bdd_node::operator delete(void* cell) {
  bdd_node_pool::give_back(cell);
}

g_longlong bdd_node::signature() const {
  if (var_id == -1) return g_longlong(-1L);
  if (var_id < 0 || !then_node || !else_node) return g_longlong(-3L);
  return bdd_node_signature(var_id, else_link_type, then_node, else_node);
}

void sort_by_signature(std::vector<bdd_node*>& nodes) {
  // Each signature worked out once, not once per comparison.
  std::vector<std::pair<int64_t, bdd_node*>> keyed;
  keyed.reserve(nodes.size());
  for (bdd_node* n : nodes)
    keyed.emplace_back(n->signature().value(), n);
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second->global_id < b.second->global_id;
  });
  for (std::size_t i = 0; i < nodes.size(); ++i)
    nodes[i] = keyed[i].second;
}

// Children before their parent, without recursion: a graph can be as deep as
// its manager has variables.
const bdd_support& bdd_node::support() const {
  static const bdd_support none;
  if (support_) return *support_;
  if (var_id < 0) return none;
  std::vector<const bdd_node*> pending{this};
  while (!pending.empty()) {
    const bdd_node* n = pending.back();
    bool ready = true;
    for (const bdd_node* child : {n->then_node, n->else_node}) {
      if (child->var_id >= 0 && !child->support_) {
        pending.push_back(child);
        ready = false;
      }
    }
    if (!ready) continue;
    if (!n->support_) {
      n->support_ = std::make_unique<const bdd_support>(
          bdd_support::union_of(n->then_node->support(), n->else_node->support(), n->var_id));
    }
    pending.pop_back();
  }
  return *support_;
}

bdd_node::~bdd_node() {
  if (var_id >= 0 && manager) manager->Map_suppress(this);
}

bool operator==(const bdd_node& a, const bdd_node& b) {
  return a.var_id == b.var_id && a.else_link_type == b.else_link_type &&
         a.then_node == b.then_node && a.else_node == b.else_node;
}

long bdd_node::var_index() const {
  return order_index(this);
}

namespace {

// Correctness of the structure below n, each node judged once; a node met
// again while it is being judged (a cycle) is not correct.
class correctness_check {
 public:
  int of(const bdd_node* n) {
    const auto known = verdicts_.find(n);
    if (known != verdicts_.end()) return known->second;
    verdicts_[n] = 0;
    const int verdict = judge(n);
    verdicts_[n] = verdict;
    return verdict;
  }

 private:
  int judge(const bdd_node* n) {
    const bddpp_manager* m = n->manager;
    if (!m) return 0;
    if (n->var_id < 0 || n->var_id >= m->var_count) return n->var_id == -1 ? 1 : 0;
    if (!n->then_node || !n->else_node || n->then_node == n || n->else_node == n) return 0;
    if (!child_fine(n, n->then_node) || !child_fine(n, n->else_node)) return 0;
    return n->signature().value() >= 0 ? 1 : 0;
  }

  bool child_fine(const bdd_node* n, const bdd_node* child) {
    if (child == n->manager->one_node) return true;
    return n->var_index() < child->var_index() && of(child) == 1;
  }

  std::unordered_map<const bdd_node*, int> verdicts_;
};

}  // namespace

int bdd_node::is_correct() const {
  return correctness_check().of(this);
}

// On an explicit stack: a graph can be as deep as its manager has variables.
// Marking a node when it is reached rather than after its children leaves
// the same marks and entries, a node never being below itself.
void bdd_node::Lustre_writing_node_used(int* used, bdd_node*) {
  std::vector<bdd_node*> pending{this};
  while (!pending.empty()) {
    bdd_node* const n = pending.back();
    pending.pop_back();
    if (n->mark) continue;
    n->mark = 1;
    used[n->global_id] = 1;
    if (n->var_id == -1) continue;
    if (n->else_node) pending.push_back(n->else_node);
    if (n->then_node) pending.push_back(n->then_node);
  }
}
