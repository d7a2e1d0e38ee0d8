// The controls of the generator's two dialog templates. Shared with the resources: #defines only.
#pragma once

#define IDC_GENERATOR_METER 101
#define IDC_GENERATOR_TEXT 199
#define IDC_GENERATOR_CURRENT 200
#define IDC_GENERATOR_TOTAL 201
