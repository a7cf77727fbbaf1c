/*
 * Returns the folder that the DDZ_BUILD_TREE macro names at compile time.
 */
#include "Support/BuildTree.h"

std::filesystem::path support::BuildTree() {
    return DDZ_BUILD_TREE;
}
