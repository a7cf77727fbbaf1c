/*
 * Frees a counted object, which must therefore come from new.
 */
#include "TableServer/Framework/RefPtr.h"

void RefCount::OnDestroy() {
    delete this;
}
