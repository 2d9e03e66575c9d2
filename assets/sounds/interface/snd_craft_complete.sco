; A crafted item is ready.
; loudness -23
$PANEL
i "Strike"  0     0.5   -5   1175 $PIPE          ; anvil
i "Noise"   0     0.3   -17  5600 3600 0.8 0.05  ; quench
i "Chime"   0.08  0.25  -5   77 1.5
i "Chime"   0.19  0.7   -4   84 1.5
