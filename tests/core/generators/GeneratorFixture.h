/*
 * Builds the state that a generator test needs around one model in gen. SetUp starts on the
 * Desktop, and a test calls useModel to change instrument, which drops the old generator. The
 * model number is set first because the tables built after it depend on it. These globals outlive
 * a test, so TearDown empties the ones it names.
 */
#pragma once
// A generator model for the Desktop or the Keyboard with the editor's
// descriptors built and two parents in bank memory.

#include "core/base/Model.h"
#include "core/generators/GeneratParClass.h"
#include "core/params/New_Fun_Module.h"
#include "core/program/Declarations.h"
#include "core/program/MH_Program.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>

class GeneratorFixture : public testing::Test {
protected:
    void SetUp() override { useModel(ModuleNew::MODEL_DESKTOP); }
    void TearDown() override
    {
        Declaration_Module::ZUV_PROG = {};
        Module_GenSupport::MW_Kid = {};
        Module_GenSupport::Morphers = {};
        TestEnvironment::dialogs().clear();
    }

    void useModel(long long model)
    {
        ModuleNew::ZUVOV_MODEL = model;
        Declarations::LoadLabels();
        New_Fun_Module::Construct_MH();
        gen = std::make_unique<GeneratParClass>();
    }

    static ProgramRef program(const QByteArray& name, char fill)
    {
        auto p = std::make_shared<MH_Program>();
        QByteArray block(256, fill);
        p->SetData(block);
        p->SetName(name);
        return p;
    }
    static int byte(const ProgramRef& p, int b) { return p->byteAt(b); }

    std::unique_ptr<GeneratParClass> gen;
};
