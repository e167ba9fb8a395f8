#pragma once
// Who publishes the program, as the about window and the PDF reports show it: the web page (the
// reports' footer) and the publisher's name (the documents' author).
inline constexpr char kPageWebEditeur[] = "https://lumestra.example/";
inline constexpr char kNomEditeur[] = "L'équipe Lumestra";  // UTF-8
