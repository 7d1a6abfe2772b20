#include "editor/view_host.h"

namespace varek {

namespace {

ViewHost g_defaultViewHost;
ViewHost* g_viewHost = &g_defaultViewHost;

} // namespace

void SetViewHost(ViewHost* host)
{
    g_viewHost = host ? host : &g_defaultViewHost;
}

ViewHost& GetViewHost()
{
    return *g_viewHost;
}

} // namespace varek
