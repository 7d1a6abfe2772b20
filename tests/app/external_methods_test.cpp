#include <gtest/gtest.h>

#include "app/external_methods.h"
#include "core/globals.h"

namespace varek {
namespace {

TEST(ExternalMethods, NamesMapToTheirNumbersExactly)
{
    struct Case {
        const char* name;
        int number;
    };
    const Case cases[] = {
        {"Bing", 1},
        {"CardKontr", 2},
        {"Direc", 3},
        {"DirRekv", 4},
        {"Stolbzy", 5},
        {"RunMasterOnLoad", 6},
        {"TextRefresh", 7},
        {"Address", 8},
        {"NewPageSetup", 9},
        {"NewPrintMy", 10},
        {"SetHeaderAndFooter", 11},
        {"CountNewPage", 12},
        {"ReopenHTML", 14},
        {"PutZoomNumber", 15},
        {"GetMyHeader", 16},
        {"GetMyFooter", 17},
        {"GetPageParam", 18},
        {"InitPreviewData", 68},
        {"bing", 68},
        {"", 68},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExternalMethodNumber(c.name), c.number) << c.name;
    }
}

TEST(ExternalMethods, OnlyCallsWithTheArgumentsAMethodTakesGetThrough)
{
    struct Case {
        const char* message;
        bool accepted;
        int method;
        std::vector<std::int32_t> args;
    };
    const Case cases[] = {
        {R"(["Bing",3,5,1])", true, 1, {3, 5, 1}},
        // Bing keeps the low 16 bits of its first two arguments.
        {R"(["Bing",65539,70000,1])", true, 1, {3, 4464, 1}},
        {R"(["Bing", 3 , 5 , 100000 ])", true, 1, {3, 5, 100000}},
        {R"(["Direc",-7])", true, 3, {-7}},
        {R"(["Direc",4294967295])", true, 3, {-1}},
        {R"(["RunMasterOnLoad"])", true, 6, {}},
        {R"(["GetPageParam",6])", true, 18, {6}},
        {R"(["Bing",3,5])", false, 0, {}},
        {R"(["Bing",3,5,1,9])", false, 0, {}},
        {R"(["Bing","3",5,1])", false, 0, {}},
        {R"(["Bing",3.5,5,1])", false, 0, {}},
        {R"(["Direc",1e400])", false, 0, {}},
        {R"(["Direc",99999999999])", false, 0, {}},
        {R"(["Direc",[1]])", false, 0, {}},
        {R"(["Direc",null])", false, 0, {}},
        {R"(["DirRekv",1])", false, 0, {}},
        {R"(["InitPreviewData"])", false, 0, {}},
        {R"(["bing",3,5,1])", false, 0, {}},
        {R"([3,5,1])", false, 0, {}},
        {R"({"Bing":1})", false, 0, {}},
        {R"(["Bing",3,5,1]x)", false, 0, {}},
        {R"(["Bing)", false, 0, {}},
        {"", false, 0, {}},
        {R"(["Bi\u006eg",3,5,1])", true, 1, {3, 5, 1}},
    };
    for (const Case& c : cases) {
        auto call = ParseExternalCall(wxString::FromUTF8(c.message));
        ASSERT_EQ(call.has_value(), c.accepted) << c.message;
        if (call) {
            EXPECT_EQ(call->method, c.method) << c.message;
            EXPECT_EQ(call->args, c.args) << c.message;
        }
    }
    EXPECT_FALSE(ParseExternalCall("[\"Direc\"," + wxString(' ', 2000) + "1]").has_value());
}

TEST(ExternalMethods, TheScriptDefinesEveryMethodAndPostsToTheNamedHandler)
{
    wxString script = BuildExternalScript("varek");
    for (const wxString& name : g_ExternalMethodNames) {
        EXPECT_TRUE(script.Contains("\"" + name + "\"")) << name;
    }
    EXPECT_TRUE(script.Contains("window.webkit.messageHandlers.varek"));
    EXPECT_TRUE(script.Contains("JSON.stringify"));
}

} // namespace
} // namespace varek
