add_test([=[Smoke.Builds]=]  /work/main/build/debug/tests/test_core [==[--gtest_filter=Smoke.Builds]==] --gtest_also_run_disabled_tests)
set_tests_properties([=[Smoke.Builds]=]  PROPERTIES WORKING_DIRECTORY /work/main/build/debug/tests SKIP_REGULAR_EXPRESSION [==[\[  SKIPPED \]]==] ENVIRONMENT [==[SDL_VIDEODRIVER=offscreen]==] [==[ALSOFT_DRIVERS=null]==] [==[SDL_AUDIODRIVER=dummy]==])
set(  test_core_TESTS Smoke.Builds)
