#include "Engine/Core/RefCounted.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Lasting.h"

namespace engine {
namespace {

struct Pool : std::vector<RefCounted*> {};

}  // namespace

RefCounted::~RefCounted() {
    if (m_pooled > 0) std::ranges::replace(Lasting<Pool>(), this, nullptr);
}

void RefCounted::Release() {
    if (--m_references > 0) return;
    // A destructor may hold its own object for a moment, and letting go again must not start a second one.
    m_references = 1;
    delete this;
}

void RefCounted::Autorelease() {
    ++m_pooled;
    Lasting<Pool>().push_back(this);
}

void RefCounted::DrainPool() {
    // Dying objects may add to the pool or delete others in it.
    Pool& pool = Lasting<Pool>();
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (RefCounted* object = std::exchange(pool[i], nullptr)) {
            --object->m_pooled;
            object->Release();
        }
    }
    pool.clear();
}

}  // namespace engine
