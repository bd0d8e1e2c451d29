#pragma once
// Names the rows of a case table by their `name` column, so ctest lists Suite/Test/<name>:
// INSTANTIATE_TEST_SUITE_P(Group, Fixture, ::testing::Values(...), zv::test::CaseName());
#include <gtest/gtest.h>

#include <string>

namespace zv::test {

struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace zv::test
