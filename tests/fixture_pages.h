#pragma once

// Small pages of the tests' own, each described by a definition as the
// window's pages are and built by the same builder: a fault found with one
// of them is a fault of every page's frame.

#include "calculations/page_definition.h"
#include "calculations/units.h"

namespace velmora::test {

// A field of a fixture page: read as typed, without a unit.
inline calc::Row fixture_field(std::string_view name, std::string_view words, std::string_view symbol,
                               std::string_view initial)
{
    return {.name = name, .quantity_text = words, .symbol = symbol, .initial = initial};
}

inline calc::Prose fixture_prose()
{
    return {.method = "Essai", .context = "Une page d'essai.", .errors = {"quand un champ n'est pas un nombre"}};
}

// « Essai »: two fields a and b, the result « x: a + b », or « x: a·b » on
// the product page.
inline calc::Outcome sum_formula(calc::Worksheet& w, const calc::Inputs& in)
{
    const auto [a, b] = in.terms<2>();
    return {.values = {w.let("x", a + b).value()}};
}

inline calc::Outcome product_formula(calc::Worksheet& w, const calc::Inputs& in)
{
    const auto [a, b] = in.terms<2>();
    return {.values = {w.let("x", a * b).value()}};
}

inline calc::PageDefinition two_field_page(calc::Outcome (*formula)(calc::Worksheet&, const calc::Inputs&))
{
    return {.title = "Essai",
            .group = "Essai",
            .button = "Calculer",
            .tooltip = "Une page d'essai",
            .result_name = "x_result",
            .rows = {fixture_field("a_input", "a", "a", "2"), fixture_field("b_input", "b", "b", "3")},
            .results = {{.name = "x", .symbol = "x", .decimals = 0}},
            .formula = formula,
            .prose = fixture_prose};
}

inline const calc::PageDefinition& sum_page()
{
    static const calc::PageDefinition page = two_field_page(sum_formula);
    return page;
}

inline const calc::PageDefinition& product_page()
{
    static const calc::PageDefinition page = two_field_page(product_formula);
    return page;
}

// « Groupe »: a field « Valeur: » and a list « Méthode: » (« Une », « Deux »),
// whose formula gives the value as typed.
inline calc::Outcome value_formula(calc::Worksheet& /*w*/, const calc::Inputs& in)
{
    return {.values = {in.fields.at(0).value()}};
}

inline const calc::PageDefinition& field_and_list_page()
{
    static const calc::PageDefinition page{
        .title = "Essai",
        .group = "Groupe",
        .button = "Calculer",
        .tooltip = "Une page d'essai",
        .result_name = "some_result",
        .rows = {fixture_field("value_input", "Valeur", "v", "1"),
                 {.name = "method_combo", .quantity_text = "Méthode", .items = {"Une", "Deux"}}},
        .results = {{.name = "Résultat", .decimals = 0}},
        .formula = value_formula,
        .prose = fixture_prose,
    };
    return page;
}

// The same page with a text area for its result.
inline const calc::PageDefinition& text_area_page()
{
    static const calc::PageDefinition page = [] {
        calc::PageDefinition text = field_and_list_page();
        text.widget = calc::ResultWidget::TextArea;
        return text;
    }();
    return page;
}

} // namespace velmora::test
