// Shared with the resources: #defines only.
#pragma once

#define IDD_CG_HOST 11088
