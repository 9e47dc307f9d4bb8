# Run by CPack before it packs a build configured with PENWHIRL_TESTS.
message(FATAL_ERROR "This build has the test hooks (PENWHIRL_TESTS=ON): configure a build with "
                    "-DPENWHIRL_TESTS=OFF to make a package.")
