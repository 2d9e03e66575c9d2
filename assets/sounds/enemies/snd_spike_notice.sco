; The spike thrower notices the hero: two croaks and a shake of its quills.
; loudness -22
$CORRIDOR
i "Voice"   0    0.18  0    105 150 125 $OO $AH 0.9 0.35 24  ; croak
i "Voice"   0.2  0.3   0    115 185 160 $OO $AH 0.9 0.45 24
i "Rattle"  0.1  0.5   -12  2700 $WOOD 48 40 0.025 -4        ; quills
