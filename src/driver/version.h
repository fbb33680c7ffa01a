// Product version strings shown in the logo and in the predefined defines.
#pragma once

#define PRODUCT_VERSION "1.8 alpha 5"
#define PRODUCT_VERSION_MAJOR "1"
#define PRODUCT_VERSION_MINOR "8"
#define PRODUCT_VERSION_RELEASE "5"
#define PRODUCT_BUILT_AT "2018-02-28"
