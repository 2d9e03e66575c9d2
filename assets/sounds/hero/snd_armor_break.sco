; A point of the hero's armour shatters.
; loudness -18
$CORRIDOR
i "Thump"    0     0.14  -4   240 80 2                 ; blow
i "Strike"   0     0.6   -3   740 $PLATE               ; plate
i "Noise"    0     0.14  -6   5200 2400 1.3 0          ; crack
i "Scatter"  0.04  0.5   -7   1500 4200 $PIPE 12 0.16  ; shards
i "Zap"      0     0.35  -14  1750 440 1.41 2 0        ; field collapsing
