// The main of every GoogleTest program: the process's own folders (see
// test_folders.h), then the tests.
#include "test_folders.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!tambrintest::UseOwnFolders(argc, argv))
        return 1;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
