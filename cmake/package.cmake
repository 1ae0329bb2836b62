# The Debian package, built by ./scripts/package with CPack's DEB generator.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "Velmora developers <velmora@velmora.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# The plain install and the package's own copyright file and changelog, as one package.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own French texts (context menus of fields and labels) are loaded at run
# time, so no linked library names their package.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# One bullet per domain tab, as the README's page table gives it
# (tests/page_lists.py keeps them equal).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
Velmora is a desktop calculation suite for urban hydraulic and water
engineers, with a French interface. One window holds four domain tabs,
each with a few calculation pages: type values into a form, press the
page's button and read the result.
 * Pipe network sizing: recommended diameter (Manning), friction head
   loss (Darcy–Weisbach, Swamee–Jain friction factor) and full-pipe flow
   velocity (Manning).
 * Stormwater management: rainfall intensity (rational or Montana
   formula), runoff volume to retain, rational-method peak flow and
   illustrative intensity-duration-frequency curves for 10 and 100 years
   (chart).
 * Pumping stations: total manometric head, pump recommendation with its
   characteristic curve (chart), storage reservoir volume and power drawn
   by a pump.
 * Environmental tools: daily pollutant loads (BOD, COD, TSS, nitrogen,
   phosphorus), treatment plant sizing (capacity, reactor volume, filter
   area) for activated sludge, trickling filters or lagoons and net water
   balance with a bar chart of inflow and outflows.
The program reads and writes no files of its own and keeps no settings.")

include(CPack)
