// A fixture that puts a host model into the in-memory host and hands the
// host's function table to the add-on's interface layer linked into this test.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "ACAPinc.h"
#include "Host.h"
#include "HostModelLoader.h"

namespace AddonTest {

class AddonHost : public ::testing::Test {
protected:
  void use(const std::string& json) {
    HostKit::HostModel model;
    std::string error;
    ASSERT_TRUE(HostKit::loadHostModelText(json, "", model, error)) << error;
    HostKit::host().reset(model);
    mTable = HostKit::host().functionTable();
    ASSERT_EQ(SetImportedFuncAddrs(&mTable), NoError);
  }
  void SetUp() override { use("{}"); }
  void TearDown() override { HostKit::host().reset(); }

private:
  API_HostFunctionTable mTable{};
};

} // namespace AddonTest
